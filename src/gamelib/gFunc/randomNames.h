#pragma once

#include <string>

namespace tavorin::gFunc {

/// A name to offer the player: a surname and one or two given characters.
std::string getName();

/// A name that is unlikely to be taken, for a role made without asking: an epithet, a surname, and one or two given
/// characters with a number after each. It may be longer than a typed name can be.
std::string getName1();

}  // namespace tavorin::gFunc

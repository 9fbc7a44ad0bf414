#pragma once

#include <string>

namespace tavorin {

/// The calls that led here, innermost first, each on a new line.
std::string callTrace();

}  // namespace tavorin

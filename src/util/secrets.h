#pragma once

#include <string>
#include <string_view>

namespace tavorin {

/// The text with "***" for the value of every session, password and token in it, whether it stands in JSON, in JSON
/// that is itself quoted, or in a query.
std::string maskSecrets(std::string_view text);

}  // namespace tavorin

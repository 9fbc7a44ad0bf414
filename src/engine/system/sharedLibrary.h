#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavorin {

/// Loads a shared library from its bytes, so that what runs is exactly what the caller has verified, and runs its
/// static initialisers. It stays loaded until the process ends. Gives the reason of a failure, or nothing.
std::optional<std::string> loadSharedLibrary(std::string_view image);

}  // namespace tavorin

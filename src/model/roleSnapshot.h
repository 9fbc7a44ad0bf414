#pragma once

#include "engine/core/json.h"

namespace tavorin {

/// Fills the player state from the reply of a role login or creation. The rule tables must have been loaded.
///
/// Entries that name an unknown id are skipped. A snapshot that lacks a required part changes nothing and gives false.
/// The tutorial, the hints and the file cache are the caller's to start from the filled state.
[[nodiscard]] bool roleDataMapping(const Json& snapshot);

}  // namespace tavorin

#pragma once

#include "engine/core/json.h"

namespace tavorin {

/// Fills the player state from the reply of a role login or creation. The rule tables must have been loaded.
///
/// Entries that name an unknown id are skipped. A snapshot that lacks a required part changes nothing and gives false.
/// Otherwise the role is in the game, and `roleEntered` of `userModel` fires.
[[nodiscard]] bool roleDataMapping(const Json& snapshot);

}  // namespace tavorin

#pragma once

#include <string>

#include "engine/display/group.h"

namespace tavorin::bag {

/// Asks for the player's new name. `onNewName` hears only of one that is valid and differs from the present one.
Ref<Group> newRenameBox(Callback<void(const std::string& nickName)> onNewName);

}  // namespace tavorin::bag

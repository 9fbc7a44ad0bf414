#pragma once

#include "engine/display/group.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {

/// "傷害排行：" over the boss's damage ranking, with the player's own line pinned below it while their row is out
/// of sight.
Ref<Group> createDamageBoard(const RaidViewModel& model);

}  // namespace tavorin::raid

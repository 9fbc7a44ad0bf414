#pragma once

#include "engine/display/group.h"
#include "scene/map/raid/raidNav.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {

/// The boss on the battlefield with its blood, the servant for the next strike and the damage ranking; once the boss
/// is dead, the end plate with its killer.
Ref<Group> createBossScreen(Ref<RaidViewModel> model, const RaidNav& nav, int servantID);

}  // namespace tavorin::raid

#pragma once

#include "engine/display/group.h"
#include "scene/map/raid/raidNav.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {

/// The legion's current wave, the servant for the next strike, and the kill log; all waves down, the end plate.
Ref<Group> createLegionScreen(Ref<RaidViewModel> model, const RaidNav& nav, int servantID);

}  // namespace tavorin::raid

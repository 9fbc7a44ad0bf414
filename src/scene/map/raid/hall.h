#pragma once

#include "engine/display/group.h"
#include "scene/map/raid/raidNav.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {

/// The camp with the day's two windows, the countdown, and the way into the fight of the window that runs.
Ref<Group> createHall(Ref<RaidViewModel> model, const RaidNav& nav);

}  // namespace tavorin::raid

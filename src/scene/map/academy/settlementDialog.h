#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

/// Tells, over the hall, how the last study has ended; nothing when there is none to tell of.
void showSettlement(Group& hall, const Settlement& settlement);

}  // namespace tavorin::academy

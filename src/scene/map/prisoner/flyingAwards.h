#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"

namespace tavorin::prison {

/// Icons of the awards that scatter from the middle of the screen onto the floor. The group removes itself.
Ref<Group> newFlyingAwards(const Awards& awards);

}  // namespace tavorin::prison

#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

/// Throws a bought award's icon up and then down off the screen from (x, y), in the layer "gEffectGroup" of `root`,
/// which it makes once and brings to the front.
Ref<Group> createAwardFly(Group& root, const AwardTuple& format, Point from);

}  // namespace tavorin::gUI

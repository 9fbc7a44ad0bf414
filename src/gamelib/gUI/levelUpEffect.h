#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// "升級成功" rises through a light, about the group's origin, to the sound "up_success". It removes itself:
/// `add(createLevelUpEffect(), {375, 400})`.
Ref<Group> createLevelUpEffect();
/// The same for a cell of a list: half the size, and the caption fades where it lands.
Ref<Group> createBriefLevelUpEffect();

}  // namespace tavorin::gUI

#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// "升級成功" rises through a light, about the group's origin, to the sound "up_success". It removes itself:
/// `add(createLevelUpEffect(), {375, 400})`. The scale is that of the pictures; the way they travel stays the same.
Ref<Group> createLevelUpEffect(double scale = 1);

}  // namespace tavorin::gUI

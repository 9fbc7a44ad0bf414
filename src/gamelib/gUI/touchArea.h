#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// Four black rectangles that swallow every touch outside the hole centred on (x, y). The caller sets their alpha.
Ref<Group> createCanTouchArea(double x, double y, double width, double height);

}  // namespace tavorin::gUI

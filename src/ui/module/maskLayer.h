#pragma once

#include "engine/display/shapes.h"

namespace tavorin::ui {

/// A black sheet over the whole screen that swallows every touch. At the default alpha it cannot be seen.
Ref<Shape> newMaskLayer(double alpha = 0.01);

}  // namespace tavorin::ui

#pragma once

#include <functional>

#include "engine/loop/window.h"

namespace tavorin {

/// Runs `next` before each frame, draws the frame in `window` only where it changed, and fails at the first frame
/// after the second that differs from the same one drawn whole in a window of its own. With `keptApart`, both draw
/// through a kept copy of the last frame, as where the window's back buffer is unknown.
void expectLikeWholeFrames(Window& window, int frames, const std::function<void(int)>& next, bool keptApart = false);

}  // namespace tavorin

#pragma once

#include <functional>

#include "engine/loop/window.h"

namespace tavorin {

/// Runs `next` before each frame, draws the frame in `window` only where it changed, and fails at the first frame
/// after the second that differs from the same one drawn whole in a window of its own.
void expectLikeWholeFrames(Window& window, int frames, const std::function<void(int)>& next);

}  // namespace tavorin

#include "support/wholeFrames.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tavorin {

void expectLikeWholeFrames(Window& window, int frames, const std::function<void(int)>& next, bool keptApart) {
    Window whole(Window::Kind::offscreen, "whole");
    if (keptApart) {
        window.keepFrameApart();
        whole.keepFrameApart();
    }
    for (int frame = 0; frame < frames; ++frame) {
        next(frame);
        const Bitmap drawn = window.screenshot();
        // Through a kept frame, a frame that changed all over goes straight into the window, where filtered pictures
        // may round otherwise than in a texture, and the next is drawn whole; from then on, the kept frame serves.
        if (frame < 2) continue;
        whole.redrawAll();
        const Bitmap expected = whole.screenshot();
        ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
        const auto wrong = std::ranges::mismatch(drawn.pixels, expected.pixels).in1 - drawn.pixels.begin();
        ASSERT_EQ(wrong, std::ssize(drawn.pixels))
            << fmt::format("frame {} differs first at {} {}", frame, wrong % drawn.width, wrong / drawn.width);
    }
}

}  // namespace tavorin

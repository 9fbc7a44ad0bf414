/*
 * Records one frame on two canvases, one with a listener for pictures and one without, and checks
 * which paints the listener hears of and that both frames come out equal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/canvas.h"
#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

TEST(Canvas, TellsOfEachPictureAsItIsTakenUpAndIsTheSameFrameWithoutBeingTold) {
    // Static, so the lambda below can use both without capturing them, and the paints can point at
    // them throughout.
    static const Picture icon{.size = {10, 10}}, mask{.size = {20, 20}};
    const auto record = [](Canvas& canvas) {
        canvas.reset(screen::bounds);
        const Tint white = Tint::of(Color::grey(1), 1);
        // Two quads of one paint in a row are one command; a flat colour has no picture to decode.
        for (const double left : {0.0, 20.0})
            canvas.rectangle({.picture = &icon}, {}, {left, 0, left + 10, 10}, {0, 0, 10, 10}, white);
        canvas.rectangle({}, {}, {0, 20, 10, 30}, {}, white);
        canvas.beginMask({0, 40, 20, 60}, mask, Transform::of({10, 50}, 0, 1, 1));
        canvas.rectangle({.picture = &icon, .filter = Filter::gray}, {}, {0, 40, 10, 50}, {0, 0, 10, 10}, white);
        canvas.endMask();
    };
    std::vector<Paint> told;
    Canvas canvas, untold;
    // Set before recording, and it has to outlast the `reset` that opens each recording.
    canvas.tellOfPictures([&](const Paint& paint) { told.push_back(paint); });
    record(canvas);
    record(untold);
    // The same icon is told again under another filter, and the mask comes after the picture drawn
    // within it, although it was begun first.
    EXPECT_THAT(told, testing::ElementsAre(Paint{.picture = &icon}, Paint{.picture = &icon, .filter = Filter::gray},
                                           Paint{.picture = &mask, .filter = Filter::mask}));
    EXPECT_EQ(canvas, untold);
}

}  // namespace
}  // namespace tavorin

/*
 * Checks sprite playback, named frames and numbers built from pictures, mostly by sampling which
 * frame an image shows at a known time.
 */
#include "gamelib/gUI/sprites.h"

#include "gamelib/gUI/numImg.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

using Sprites = WidgetTest;

// Compares the frame's source in the sheet, since the image is not asked for a name. The name must
// exist in the sheet, as the result of find is dereferenced.
bool showsFrame(const Image& image, std::string_view sheet, std::string_view name) {
    return image.frame().source == sheets().get(fmt::format("assets/sheet/{}", sheet)).find(name)->source;
}

TEST_F(Sprites, AnEffectPlaysFromFrameOneInNumericOrderAndRemovesItself) {
    const auto effect = root.add(
        gUI::createEffectSprite({.name = "bong7", .time = 1100ms, .delayTime = 50ms, .onComplete = tell("done")}));
    // 1100 ms over 11 frames is 100 ms each, after a delay of 50. Sampling from 100 ms on hits the
    // middle of each frame, and frame 10 must follow 9, not 1.
    wait(100ms);
    for (int frame = 1; frame <= 11; ++frame) {
        EXPECT_TRUE(showsFrame(*effect, "effect/bong7", std::to_string(frame))) << frame;
        wait(100ms);
    }
    EXPECT_FALSE(isExist(effect));
    EXPECT_EQ(told(), "done");
}

TEST_F(Sprites, AnEffectGivenNoRemoveStaysWhateverTheValue) {
    // Whether noRemove is given decides, not what it holds: false keeps the effect too.
    for (const bool value : {true, false}) {
        const auto effect = root.add(gUI::createEffectSprite({.name = "bong7", .time = 200ms, .noRemove = value}));
        wait(300ms);
        EXPECT_TRUE(isExist(effect)) << value;
    }
}

TEST_F(Sprites, OnlyTheWalksOfARoleRepeat) {
    const auto role = root.add(gUI::createRole("soldier1"));
    for (const std::string action : {"f_walk", "b_fight", "f_dead"}) {
        role->onSpriteComplete = tell(action);
        // The listener is set before playing so that it carries the name of this action. A walk
        // starts over instead of completing, so "f_walk" is never noted.
        role->play(action);
        wait(500ms);
    }
    EXPECT_EQ(told(), "b_fight f_dead");
}

TEST_F(Sprites, AnUnknownFrameIsAnEmptyImage) {
    EXPECT_TRUE(showsFrame(*gUI::newImage("user_figure", "head/1"), "user_figure/user_figure", "head/1"));
    EXPECT_EQ(gUI::newImage("user_figure", "head/999")->size(), Size());
}

TEST_F(Sprites, ANumberSpellsItsSignsAndSkipsWhatItsFamilyLacks) {
    const auto number = gUI::createNumImg("1.?億", {.xSpan = 4});
    // Of the four characters, the question mark has no picture: it is skipped with one log entry,
    // leaving three images.
    EXPECT_EQ(log.take().size(), 1);
    ASSERT_EQ(number->numChildren(), 3);
    const auto last = number->children()[2].as<Image>();
    EXPECT_EQ(last->path(), "assets/image/num/1/y.png");
    EXPECT_EQ(last->x, number->children()[1]->bounds().right + 4);
    EXPECT_EQ(gUI::createNumImg(12345)->caption(), "12345");
}

}  // namespace
}  // namespace tavorin

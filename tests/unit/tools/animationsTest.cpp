/*
 * Plays the animations in frames of 10 ms and checks position, scale and callbacks at chosen
 * moments. A sensor as large as the screen lies beneath the animated object: its tap is told only
 * while no animation blocks touches. Since `told` lists words in order and empties the record, one
 * string shows both that a callback ran and which taps got through.
 */
#include "support/widgetTest.h"

namespace tavorin {
namespace {

class Animations : public WidgetTest {
protected:
    Animations() { beneath->onTap(tell("tap")); }

    Ref<Node> beneath = root.add(newSensor(screen::size), screen::center);
    Ref<Node> object = root.add(newRect({100, 100}), {500, 400});
};

TEST_F(Animations, APopBlocksTouchesUntilItHasSettled) {
    animations::popIn(*object, {.onComplete = tell("in")});
    wait(100ms);
    EXPECT_DOUBLE_EQ(object->xScale, 1.1);
    // The tap at 160 ms is swallowed. One frame later, at 170 ms, the pop has ended and the second
    // tap arrives, hence a single `tap` after `in`.
    wait(60ms);
    tap(*beneath);
    wait(10ms);
    tap(*beneath);
    EXPECT_EQ(told(), "in tap");

    animations::popOut(*object, {.time = 200ms, .onComplete = tell("out")});
    // The tap at 360 ms is still blocked, so only `out` is told a frame later. The scale rests at
    // 0.01, not at 0.
    wait(360ms);
    tap(*beneath);
    wait(10ms);
    EXPECT_EQ(told(), "out");
    EXPECT_DOUBLE_EQ(object->xScale, 0.01);
}

TEST_F(Animations, APopWhoseObjectIsRemovedRunsOutAndFreesTheScreen) {
    // Removes the box at the start, while it grows, at its peak and while it settles. With 50 ms
    // played, the screen is still blocked at 60 ms and free at 190 ms, and the callback runs
    // although the box is gone.
    for (const Milliseconds played : {0ms, 50ms, 100ms, 150ms}) {
        const auto box = root.add(newRect({10, 10}));
        animations::popIn(*box, {.onComplete = tell("in")});
        wait(played);
        box->remove();
        wait(10ms);
        tap(*beneath);
        EXPECT_EQ(told(), "") << played.count();
        wait(180ms - played);
        tap(*beneath);
        EXPECT_EQ(told(), "in tap") << played.count();
    }
    object->remove();
    animations::popOut(*object, {.onComplete = tell("out")});
    wait(180ms);
    tap(*beneath);
    EXPECT_EQ(told(), "out tap");
}

TEST_F(Animations, ASlideOvershootsByATenthOfItsCoordinate) {
    animations::slideIn(*object);
    EXPECT_EQ(object->x, 0);
    wait(100ms);
    // A tenth of 500 is 50, so x peaks at 550 before it returns. On the way out, y first backs up
    // from 400 by 40 to 360.
    EXPECT_DOUBLE_EQ(object->x, 550);
    wait(70ms);
    EXPECT_EQ(object->x, 500);

    animations::slideOut(*object, {.side = animations::Side::down});
    wait(70ms);
    EXPECT_DOUBLE_EQ(object->y, 360);
    wait(100ms);
    EXPECT_EQ(object->y, screen::height);
}

TEST_F(Animations, ATextCountsInWholeNumbersWhileItLives) {
    const auto text = root.add(newText("無"));
    animations::changeTextValue(*text, {.toValue = 25});
    wait(250ms);
    // Half of 25 is 12.5, shown without its fraction.
    EXPECT_EQ(text->text(), "12");
    wait(250ms);
    // Counts on from the 25 shown: halfway is 25 + 2,500,000,000, which does not fit a signed
    // 32-bit integer.
    animations::changeTextValue(*text, {.toValue = 5'000'000'025, .onComplete = tell("done")});
    wait(250ms);
    EXPECT_EQ(text->text(), "2500000025");
    text->remove();
    wait(1s);
    EXPECT_EQ(told(), "");
}

TEST_F(Animations, ASealFallsFromFiveTimesItsScaleAndThuds) {
    object->setScale(0.5);
    animations::seal(*object, {.onComplete = tell("landed")});
    wait(200ms);
    // Falls from 2.5 to 0.5. Halfway through the time only a sixteenth of that way is done,
    // (1/2)^4, which gives 2.375.
    EXPECT_DOUBLE_EQ(object->xScale, 2.5 - 2.0 / 16);
    wait(200ms);
    EXPECT_EQ(told(), "landed");
    EXPECT_EQ(timesPlayed("seal"), 1);
}

TEST_F(Animations, CancellingAGroupSparesItsOwnTweens) {
    const auto group = root.add(newGroup());
    group->add(object);
    animations::circle(*group, 400ms);
    animations::upDownAction(*object);
    wait(3s);
    animations::cancel(*group);
    wait(300ms);
    EXPECT_DOUBLE_EQ(object->y, 405);
    // At 400 ms a turn, 3,300 ms make 8.25 turns, so 90 degrees. Had `cancel` stopped the group's
    // own tween at 3,000 ms, it would stand at 180.
    EXPECT_DOUBLE_EQ(group->rotation, 90);
}

TEST_F(Animations, AStrikeHidesTheStrikerAndMakesTheEnemyJump) {
    const auto enemy = root.add(newRect({10, 10}), {0, 300});
    animations::fightAminitions(*object, *enemy, {.listener = tell("hurt")});
    wait(920ms);
    EXPECT_EQ(told(), "hurt");
    EXPECT_FALSE(object->isVisible);
    wait(100ms);
    // The jump goes 50 up, towards smaller y, and lands where it began.
    EXPECT_EQ(enemy->y, 250);
    wait(100ms);
    EXPECT_EQ(enemy->y, 300);
}

TEST_F(Animations, ARiseAndFadeEndsGoneAndAnEarlierRemovalStaysQuiet) {
    animations::riseAndFade(*object, 150);
    wait(500ms);
    EXPECT_LT(object->y, 400);
    EXPECT_GT(object->y, 250);
    EXPECT_GT(object->alpha, 0);
    EXPECT_TRUE(isExist(object));
    wait(520ms);
    EXPECT_FALSE(isExist(object));

    const auto early = root.add(newRect({10, 10}), {100, 100});
    animations::riseAndFade(*early, 50, 200ms);
    // Removed before its 200 ms are over; the strict log fails the test if the rest of the run
    // warns.
    early->remove();
    wait(300ms);
    EXPECT_FALSE(isExist(early));
}

}  // namespace
}  // namespace tavorin

/*
 * Drives a stage of nodes, tweens, touches and typing through the engine's test fixture, and
 * checks where things end up after a given time. Time moves on through `wait`, and the expected
 * positions follow from adding up the waits, delays and durations. Several tests also check
 * ownership: what belongs to a removed node or a released owner must fall silent, and the engine
 * must have nothing left to wake up for.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/widgets/tableView.h"
#include "engine/widgets/textField.h"
#include "support/engineTest.h"

namespace tavorin {
namespace {

using testing::ElementsAre;
using Display = EngineTest;

TEST_F(Display, AnchorsAGroupOnlyOnceAsked) {
    const auto group = stage().root().add(newGroup(), {300, 300});
    const auto box = group->add(newRect({100, 40}), {10, 10}, anchor::topLeft);
    group->add(newGroup(), {-500, -500});
    // Without an anchor the group's origin lies at {300, 300}, so the box starts at 310 in both
    // directions.
    EXPECT_EQ(box->contentBounds(), (Bounds{310, 310, 410, 350}));

    group->setAnchor(anchor::center);
    group->setScale(2);
    // Now the centre of the content lies at {300, 300}: the box of 100 by 40 doubles to 200 by 80
    // and reaches 100 and 40 to either side. The empty group far away adds nothing to the extent,
    // or the box would be pushed off the centre.
    EXPECT_EQ(box->contentBounds(), (Bounds{200, 260, 400, 340}));
}

TEST_F(Display, RemovalEndsEverythingThatATreeOwns) {
    int calls = 0;
    auto dialog = stage().add(newGroup());
    const auto button = dialog->add(newRect({100, 100}), {50, 50});
    // The callback captures the dialog that its own target lies in, so removal has to end the
    // timer and the tween even while they hold on to the tree.
    const Action count{*button, [&calls, dialog] { ++calls; }};
    every(10ms, count);
    tween::to(*button, {.x = 0, .time = 20ms, .onComplete = count});
    button->onTap({*dialog, [&] { discard(dialog); }});

    tap({50, 50});
    wait(100ms);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(isExist(button));
    EXPECT_EQ(engine.idleTime(), std::nullopt);
}

TEST_F(Display, ATweenCompletesInTimeAfterItsTargetIsRemoved) {
    std::vector<std::string> done;
    const auto view = newGroup();
    auto lantern = stage().add(newRect({10, 10}));
    const auto mark = [&](const char* what) { return Action{*view, [&done, what] { done.emplace_back(what); }}; };
    // The ends fall at 100 ms for the slide, 50 ms for the lantern's own action and 40 + 40 = 80
    // ms for the chain. The lantern goes at 20 ms. At 70 ms nothing may have been noted, as the
    // lantern's own action ended with it; by 120 ms the chain and then the slide have reported to
    // `view`, which still lives. The endless chain must not keep the engine awake.
    tween::to(*lantern, {.x = 100, .time = 100ms, .onComplete = mark("slide")});
    tween::to(*lantern, {.y = 100, .time = 50ms, .onComplete = {*lantern, [&done] { done.emplace_back("own"); }}});
    tween::chain(*lantern, {{.alpha = 0, .time = 40ms}, {.alpha = 1, .time = 40ms, .onComplete = mark("chain")}});
    tween::chain(*lantern, {{.rotation = 90, .time = 40ms}}, endless);
    wait(20ms);
    const Ref<Node> held = lantern;
    discard(lantern);
    const double x = held->x;

    wait(50ms);
    EXPECT_TRUE(done.empty());
    wait(50ms);
    EXPECT_THAT(done, ElementsAre("chain", "slide"));
    EXPECT_EQ(held->x, x);
    EXPECT_EQ(engine.idleTime(), std::nullopt);

    // The end of the completion's owner silences it.
    const auto other = stage().add(newRect({10, 10}));
    auto owner = newGroup();
    tween::to(*other, {.x = 100, .time = 50ms, .onComplete = {*owner, [&done] { done.emplace_back("late"); }}});
    owner = nullptr;
    wait(100ms);
    EXPECT_EQ(done.size(), 2U);
}

TEST_F(Display, TheTopmostClaimantGetsTheWholeTouch) {
    std::vector<std::string> taps;
    const auto target = [&](const char* name) {
        const auto rect = stage().root().add(newSensor({100, 100}), {50, 50});
        rect->onTap({*rect, [&taps, name] { taps.emplace_back(name); }});
        return rect;
    };
    target("below");
    const auto above = target("above");
    // This rectangle lies on top but takes no taps, so the touch passes through it to the sensor.
    stage().root().add(newRect({100, 100}), {50, 50});

    tap({50, 50});
    // The drag begins on the upper sensor and leaves it, which is no tap there, and the lower one
    // must not get it instead.
    drag({50, 50}, {300, 50});
    above->isVisible = false;
    tap({50, 50});
    EXPECT_THAT(taps, ElementsAre("above", "below"));
}

TEST_F(Display, TweensDelayPauseAndChain) {
    const auto box = stage().add(newRect({10, 10}));
    Tween slide = tween::to(*box, {.x = 200, .time = 100ms, .delay = 50ms});
    box->x = 100;
    wait(100ms);
    // The start is read when the delay ends, not when the tween is made: 50 ms into the move from
    // 100 to 200 gives 150. The pause adds nothing, so 20 ms more give 170.
    EXPECT_EQ(box->x, 150);
    slide.pause();
    wait(500ms);
    slide.resume();
    wait(20ms);
    EXPECT_EQ(box->x, 170);

    tween::cancel(*box);
    tween::chain(*box, {{.y = 10, .time = 100ms}, {.y = -10, .time = 100ms}}, endless);
    wait(450ms);
    // A round takes 200 ms, so 450 ms are two rounds and 50 ms: halfway from -10 to 10. The
    // cancelled slide leaves x at 170.
    EXPECT_EQ(box->position(), Point(170, 0));
}

TEST_F(Display, ATableBuildsOnlyTheRowsInSightAndSpringsBack) {
    const auto owner = newGroup();
    int taps = 0;
    const auto table = make<TableView>({.size = {400, 400},
                                        .rowHeight = 100,
                                        .rowCount = 1000,
                                        .buildRow = {*owner, [&](Group& row, int) {
                                                         row.add(newRect({400, 100}), {200, 50});
                                                         row.onTap({row, [&] { ++taps; }});
                                                     }}});
    stage().root().add(table, {200, 200});

    drag({200, 100}, {200, 300});
    EXPECT_GT(table->getContentPosition().y, 0);
    wait(2s);
    EXPECT_EQ(table->getContentPosition().y, 0);

    drag({200, 350}, {200, 50});
    wait(3s);
    // The finger moves only 300 points, so the rest of the way comes from the table gliding on
    // after the release.
    EXPECT_LT(table->getContentPosition().y, -500);
    // A view 400 high shows at most five rows of 100, two of them cut.
    EXPECT_LE(table->content().numChildren(), 5);
    EXPECT_EQ(taps, 0);
    tap({200, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(Display, AFieldEditsAtItsCaretAndComposes) {
    const auto field = stage().root().add(make<TextField>({.size = {200, 40}, .text = "ac"}), {100, 20});
    keyboard().type("ignored");
    tap({100, 20});
    keyboard().press(Key::left);
    keyboard().compose("shen");
    // Text being composed is shown at the caret but is not part of the field's text until it is
    // typed.
    EXPECT_THAT(captions(), ElementsAre("ashenc"));
    EXPECT_EQ(field->text(), "ac");
    keyboard().type("沈硯\n");
    keyboard().press(Key::backspace);
    keyboard().press(Key::enter);
    // The line break was dropped on typing; had it been kept, backspace would have removed it
    // instead of the second character.
    EXPECT_EQ(field->text(), "a沈c");
    EXPECT_EQ(keyboard().focus(), nullptr);
}

}  // namespace
}  // namespace tavorin

/*
 * Checks the tap helpers: pressing feedback, taps repeated after a covering layer leaves, batched
 * work, scrolling to an item and the guard against double purchases. Actions write words into a
 * log that told() returns and empties, so each expectation covers only what happened since the
 * previous one. A tap acts a moment after its release, which is why the tests wait 30 ms before
 * they look. The purchase tests use a simulated link instead, where the test decides when a reply
 * arrives.
 */
#include "gamelib/taps.h"

#include <functional>

#include "engine/widgets/scrollView.h"
#include "support/linkFixture.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

using Taps = WidgetTest;

TEST_F(Taps, ATargetShrinksUnderTheFingerAndActsOnceAfterItsRelease) {
    // Lies under the target with the same size, to show that a tap acts on both, the upper one
    // first.
    gFunc::setTap(*root.add(newRect({100, 100}), {200, 200}), tell("beneath"));
    const auto target = root.add(newRect({100, 100}), {200, 200});
    gFunc::setTap(*target, tell("first"));
    // The second action on the same node is ignored; only "first" is heard below.
    gFunc::setTap(*target, tell("second"));

    press({200, 200});
    EXPECT_DOUBLE_EQ(target->xScale, 0.8);
    // The target reaches from 150 to 250, so 251 is just outside. Leaving restores the scale and
    // gives up the tap, even though the finger comes back to 250 before its release.
    move({251, 200});
    EXPECT_DOUBLE_EQ(target->xScale, 1);
    release({250, 200});
    press({200, 200});
    release({200, 200});
    EXPECT_EQ(told(), "");
    wait(30ms);
    EXPECT_EQ(told(), "first beneath");

    press({200, 200});
    release({200, 200});
    // The node goes between the release and the delayed action, and nothing may act after that.
    target->remove();
    wait(30ms);
    EXPECT_EQ(told(), "");
}

TEST_F(Taps, ADragOfMoreThanTenPointsGoesToTheList) {
    const auto list = root.add(newScrollView({.size = {400, 400}}), {}, anchor::topLeft);
    gFunc::setTap(*list->add(newRect({400, 800}), {}, anchor::topLeft), tell("tapped"));
    // Exactly 10 points still count as a tap; 11 make it a drag, which the list takes.
    for (const auto& [distance, outcome] : {std::pair{10, "tapped"}, {11, ""}}) {
        press({200, 200});
        move({200, 200 - distance});
        release({200, 200 - distance});
        wait(30ms);
        EXPECT_EQ(told(), outcome) << distance;
    }
}

/// A control beneath a layer that holds the screen for a moment, with something else pressable beneath the control.
struct KeptTaps : WidgetTest {
    KeptTaps() {
        gFunc::setTap(*root.add(newRect({200, 200}), at), tell("beneath"));
        control = root.add(newRect({100, 100}), at);
        // The condition is asked again when a kept tap is repeated, so a test can switch it off
        // while the layer is there.
        gFunc::setTap(*control, tell("control"), {.isEnabled = {*this, [this] { return isPressable; }}});
    }

    /// Taps the control through a layer, does `meanwhile` while the layer is there, and lets the layer go.
    std::string tapThroughLayer(const std::function<void()>& meanwhile = [] {}) {
        const auto layer = root.add(newRect(screen::size), screen::center);
        gFunc::KeptTap kept;
        // Must be set up before the tap, as the layer is what receives it.
        kept.keepFrom(*layer);
        tap(at);
        wait(30ms);
        EXPECT_EQ(told(), "");
        meanwhile();
        layer->remove();
        // Only after the layer has left, since a repeated tap would otherwise find the layer on
        // top of the control.
        kept.makeAgain();
        wait(30ms);
        return told();
    }

    static constexpr Point at{300, 300};
    Ref<Node> control;
    bool isPressable = true;
};

TEST_F(KeptTaps, ATapOnTheLayerIsMadeAgainOnItsControlOnce) {
    EXPECT_EQ(tapThroughLayer(), "control");
    const auto layer = root.add(newRect(screen::size), screen::center);
    gFunc::KeptTap kept;
    kept.keepFrom(*layer);
    drag(at, {300, 360});
    layer->remove();
    kept.makeAgain();
    wait(30ms);
    EXPECT_EQ(told(), "") << "a drag is no tap";
    EXPECT_EQ(tapThroughLayer([this] { tap(at); }), "control") << "twice on the layer, once again";
}

TEST_F(KeptTaps, NothingButTheControlItselfTakesTheTapAgain) {
    Ref<Node> dialog;
    // The dialog covers the control when the layer goes. The repeated tap must reach neither: the
    // player never aimed at the dialog.
    EXPECT_EQ(tapThroughLayer([&] {
                  dialog = root.add(newRect({600, 600}), at);
                  gFunc::setTap(*dialog, tell("dialog"));
              }),
              "")
        << "a dialog that came over it";
    // Clears the way for the next case; the cases share one control and undo their changes in
    // turn.
    dialog->remove();
    EXPECT_EQ(tapThroughLayer([this] { isPressable = false; }), "") << "a control no longer pressable";
    isPressable = true;
    EXPECT_EQ(tapThroughLayer([this] { control->isVisible = false; }), "") << "a control hidden";
    control->isVisible = true;
    // A new node with the same place and size is still not the one that was tapped.
    EXPECT_EQ(tapThroughLayer([this] {
                  control->remove();
                  control = root.add(newRect({100, 100}), at);
                  gFunc::setTap(*control, tell("drawn anew"));
              }),
              "")
        << "a control drawn anew in its place";
}

TEST_F(KeptTaps, ALayerThatCameOverTheControlKeepsTheTapInTurn) {
    gFunc::KeptTap later;
    Ref<Node> cover;
    EXPECT_EQ(tapThroughLayer([&] {
                  cover = root.add(newRect(screen::size), screen::center);
                  // The repeated tap lands on the cover, where the second keeper picks it up.
                  // Hence nothing is heard until the cover leaves too.
                  later.keepFrom(*cover);
              }),
              "");
    cover->remove();
    later.makeAgain();
    wait(30ms);
    EXPECT_EQ(told(), "control");
}

TEST_F(Taps, WorkIsDoneInBatchesAndCompletesInTheOneAfterTheLastCall) {
    gFunc::delayToFunc(root, {.totalTimes = 4,
                              .doTimes = 2,
                              .time = 10ms,
                              .delayFunc = {*this, [this](int count) { note(count); }},
                              .onComplete = tell("done")});
    // The first batch runs at once, before any wait. Four calls in twos fill two batches,
    // completion takes the third, and the fourth look finds nothing more.
    for (const char* batch : {"1 2", "3 4", "done", ""}) {
        EXPECT_EQ(told(), batch);
        wait(10ms);
    }
}

TEST_F(Taps, AnItemIsBroughtToAnEdgeUnlessItIsOnTheFirstScreen) {
    const auto list = root.add(newScrollView({.size = {400, 400}}), {}, anchor::topLeft);
    list->add(newRect({400, 2000}), {}, anchor::topLeft);
    // The list keeps its offset between calls, so the order of the expectations below matters.
    const auto offsetAfter = [&](double top, const gFunc::ScrollToItemOptions& options) {
        gFunc::scrollToItem(*list, *list->add(newRect({400, 100}), {0, top}, anchor::topLeft), options);
        wait(600ms);
        return list->getContentPosition().y;
    };
    // By default the item comes to the bottom edge: its lower end at 1100 less the view's 400
    // gives 700.
    EXPECT_EQ(offsetAfter(1000, {}), -700);
    EXPECT_EQ(offsetAfter(1000, {.isToTop = true, .isNoScroll = true}), -1000);
    // The item ends at 200, within the first 400 points, so the list stays at -1000 although the
    // item is out of sight there.
    EXPECT_EQ(offsetAfter(100, {}), -1000);
    // At the top edge, and never past the end of the content when so asked.
    EXPECT_EQ(offsetAfter(1800, {.isToTop = true, .isToDown = true, .isNoScroll = true}), -1600);
}

TEST_F(Taps, AContentShorterThanItsViewNeverScrolls) {
    const auto list = root.add(newScrollView({.size = {400, 800}}), {}, anchor::topLeft);
    list->add(newRect({400, 500}), {}, anchor::topLeft);
    // The last item ends at 500, the end of the content, and the view shows 800. No combination of
    // options may move the list, not even to bring the top at 400 to the edge.
    for (const double top : {0.0, 200.0, 400.0}) {
        for (const gFunc::ScrollToItemOptions& options :
             {gFunc::ScrollToItemOptions{}, {.isToTop = true}, {.isToTop = true, .isToDown = true, .isNoScroll = true},
              {.isToDown = true}}) {
            gFunc::scrollToItem(*list, *list->add(newRect({400, 100}), {0, top}, anchor::topLeft), options);
            wait(600ms);
            EXPECT_EQ(list->getContentPosition().y, 0) << top;
        }
    }
}

/// Buttons of purchases whose action sends one request, and a reply to each.
struct Purchases : testing::Test, LinkFixture {
    // Makes a new group on every call, as a redraw would. What ties two such buttons together is
    // the Purchase they share.
    Action button(const gFunc::Purchase& purchase) {
        const Action send{*this, [this] {
                              net.call({.cmd = "140002"});
                              ++sent;
                          }};
        return gFunc::oneAtATime(*buttons.emplace_back(newGroup()), send, purchase);
    }
    // Replies to the oldest request still open.
    void answer() { reply(Json::object({{"stat", 1}})); }

    std::vector<Ref<Group>> buttons;
    int sent = 0;
};

TEST_F(Purchases, ADoubleTapBuysOnceThoughItsButtonIsDrawnAnew) {
    gFunc::Purchase purchase;
    button(purchase)();
    const Action redrawn = button(purchase);
    redrawn();
    answer();
    // The reply has come, but the interval since the first tap has not passed; the purchase is
    // released only when both have happened.
    redrawn();
    EXPECT_EQ(sent, 1) << "within a double tap";
    wait(gFunc::doubleTapInterval);
    redrawn();
    EXPECT_EQ(sent, 2);

    // Under way, it holds past the interval; another offer is a purchase of its own.
    wait(gFunc::doubleTapInterval);
    redrawn();
    button(gFunc::Purchase{})();
    EXPECT_EQ(sent, 3);
    answer();
    redrawn();
    EXPECT_EQ(sent, 4);
}

TEST_F(Purchases, APurchaseWaitsForItsOwnRequestsAlone) {
    gFunc::Purchase purchase;
    const Action buy = button(purchase);
    buy();
    net.call({.cmd = "080101"});
    answer();
    wait(gFunc::doubleTapInterval);
    // The other request is still open here. Only the purchase's own request had to be answered for
    // the button to work again.
    buy();
    EXPECT_EQ(sent, 2) << "a request queued after its own";

    // One that sends nothing holds for the interval alone, while others are under way.
    answer();
    // Two requests are open by now, the foreign one and the second purchase; both are answered
    // before the next part starts.
    answer();
    gFunc::Purchase asking;
    int asked = 0;
    const Action ask = gFunc::oneAtATime(*buttons.emplace_back(newGroup()), {*this, [&asked] { ++asked; }}, asking);
    net.call({.cmd = "080101"});
    ask();
    wait(gFunc::doubleTapInterval);
    ask();
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace tavorin

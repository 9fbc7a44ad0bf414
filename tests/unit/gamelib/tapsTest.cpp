#include "gamelib/taps.h"

#include "engine/widgets/scrollView.h"
#include "support/widgetTest.h"

namespace tavorin {
namespace {

using Taps = WidgetTest;

TEST_F(Taps, ATargetShrinksUnderTheFingerAndActsOnceAfterItsRelease) {
    gFunc::setTap(*root.add(newRect({100, 100}), {200, 200}), tell("beneath"));
    const auto target = root.add(newRect({100, 100}), {200, 200});
    gFunc::setTap(*target, tell("first"));
    gFunc::setTap(*target, tell("second"));

    press({200, 200});
    EXPECT_DOUBLE_EQ(target->xScale, 0.8);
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
    target->remove();
    wait(30ms);
    EXPECT_EQ(told(), "");
}

TEST_F(Taps, ADragOfMoreThanTenPointsGoesToTheList) {
    const auto list = root.add(newScrollView({.size = {400, 400}}), {}, anchor::topLeft);
    gFunc::setTap(*list->add(newRect({400, 800}), {}, anchor::topLeft), tell("tapped"));
    for (const auto& [distance, outcome] : {std::pair{10, "tapped"}, {11, ""}}) {
        press({200, 200});
        move({200, 200 - distance});
        release({200, 200 - distance});
        wait(30ms);
        EXPECT_EQ(told(), outcome) << distance;
    }
}

TEST_F(Taps, WorkIsDoneInBatchesAndCompletesInTheOneAfterTheLastCall) {
    gFunc::delayToFunc(root, {.totalTimes = 4,
                              .doTimes = 2,
                              .time = 10ms,
                              .delayFunc = {*this, [this](int count) { note(count); }},
                              .onComplete = tell("done")});
    for (const char* batch : {"1 2", "3 4", "done", ""}) {
        EXPECT_EQ(told(), batch);
        wait(10ms);
    }
}

TEST_F(Taps, AnItemIsBroughtToAnEdgeUnlessItIsOnTheFirstScreen) {
    const auto list = root.add(newScrollView({.size = {400, 400}}), {}, anchor::topLeft);
    list->add(newRect({400, 2000}), {}, anchor::topLeft);
    const auto offsetAfter = [&](double top, const gFunc::ScrollToItemOptions& options) {
        gFunc::scrollToItem(*list, *list->add(newRect({400, 100}), {0, top}, anchor::topLeft), options);
        wait(600ms);
        return list->getContentPosition().y;
    };
    EXPECT_EQ(offsetAfter(1000, {}), -700);
    EXPECT_EQ(offsetAfter(1000, {.isToTop = true, .isNoScroll = true}), -1000);
    EXPECT_EQ(offsetAfter(100, {}), -1000);
    // At the top edge, and never past the end of the content when so asked.
    EXPECT_EQ(offsetAfter(1800, {.isToTop = true, .isToDown = true, .isNoScroll = true}), -1600);
}

TEST_F(Taps, AContentShorterThanItsViewNeverScrolls) {
    const auto list = root.add(newScrollView({.size = {400, 800}}), {}, anchor::topLeft);
    list->add(newRect({400, 500}), {}, anchor::topLeft);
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

}  // namespace
}  // namespace tavorin

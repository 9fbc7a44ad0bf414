// A hub's list of activity windows, through a window's last seconds.
#include "scene/active/activityList.h"
#include "support/playerWidgetTest.h"

namespace tavorin::active {
namespace {

// Supplies one window with fixed times and starts the clock at them, so a test can wait through
// both phases in seconds.
class ActivityListTest : public PlayerWidgetTest {
protected:
    ActivityListTest() { timelib::setCurTime(start); }

    static constexpr GameTime start = 1'000;
    /// A goal window, whose run ends in 2 seconds and whose claims end in 5.
    const ActiveWindow window{
        .family = ActiveFamily::limitAward, .aStart = start - 10, .aEnd = start + 2, .iEnd = start + 5};
};

TEST_F(ActivityListTest, ARowCountsItsPhasesAndReadsAsOnItsLastSecondOnceOver) {
    using enum ActivePhase;
    root.add(createActivityList(*this, {.windows = {window},
                                        .size = {720, 600},
                                        .rowHeight = 214,
                                        .addLook = {*this, [](Group&, const ActiveWindow&) {}},
                                        .statusPlace = {-320, 160},
                                        .statusStyle = {.size = 22},
                                        .labelStyle = TextStyle{.size = 22},
                                        .label = "倒計時：",
                                        .phases = {{.phase = running, .label = "活動結束倒計時："},
                                                   {.phase = claiming, .label = "領獎倒計時："}},
                                        .enter = {.text = "進入活動"},
                                        .isRed = {*this, [](const ActiveWindow&) { return false; }},
                                        .open = {*this, [this](const ActiveWindow&, Action) { note("open"); }},
                                        .onLastSecond = tell("last")}),
             {375, 500});
    EXPECT_TRUE(shows("活動結束倒計時："));
    EXPECT_TRUE(shows("00:00:02"));
    // The extra 10 ms carry the clock past the change of phase, so later checks do not fall on the
    // edge of a second. At 1002 the claims have 1005 - 1002 = 3 seconds left.
    wait(2010ms);
    EXPECT_TRUE(shows("領獎倒計時："));
    EXPECT_TRUE(shows("00:00:03"));
    wait(2s);  // the claims' last second
    // Reading told() empties it, so each check covers just what happened since the one before.
    EXPECT_EQ(told(), "last");
    tap("進入活動");
    EXPECT_EQ(told(), "open");
    wait(1s);
    // The window ended at 1005. The row keeps its last reading instead of 00:00:00, and its button
    // no longer opens anything, as the empty note below shows.
    EXPECT_TRUE(shows("00:00:01"));
    tap("進入活動");
    EXPECT_EQ(told(), "");
}

}  // namespace
}  // namespace tavorin::active

/*
 * Checks what the screens of a boss event show and how they answer taps: percent texts, the flight
 * of a dropped prop, the exchange list, the notice line and the ranking lists. The percent table
 * needs no screen. The other tests build widgets under the fixture's root, write straight into the
 * data of nav.model where they need to, let time pass with wait and then look for captions or
 * callback notes. After a change of data they call refreshNotice or rebuild before they read the
 * captions.
 */
#include <gmock/gmock.h>

#include "scene/active/multiActive/bossBlood.h"
#include "scene/active/multiActive/dropShow.h"
#include "scene/active/multiActive/exchangePanel.h"
#include "scene/active/multiActive/noticeLine.h"
#include "scene/active/multiActive/topLists.h"
#include "support/playerWidgetTest.h"

namespace tavorin::multiActive {
namespace {

// Event 5 is the one the fixture's nav points at. Its first notice text holds %d and %n beside its
// %s, which the notice test relies on. The four offers fill a row of three and begin a second one,
// which the exchange test relies on.
constexpr std::string_view eventTables = R"({
    "allpowerful": [{"activeID": 5, "activityUrl": "u", "activityVer": 3, "maxBlood": 1000,
                     "noticeTxt": ["%d%n%s擊中匪首", "積分：%s", "開箱", "結束"], "buttionTxt": "投擲", "animation": 2}],
    "exchangeItem": [{"activeID": 5, "exchange": [
        {"exchangeID": 1, "exchangeFormat": [1, 4, 0, 50], "integral": 200, "limitTimes": 5},
        {"exchangeID": 2, "exchangeFormat": [1, 4, 0, 50], "integral": 200, "limitTimes": 5},
        {"exchangeID": 3, "exchangeFormat": [1, 4, 0, 50], "integral": 200, "limitTimes": 5},
        {"exchangeID": 4, "exchangeFormat": [1, 2, 0, 500], "integral": 100, "limitTimes": 5}]}]
})";

// The quarter is read from the text and not from the amounts: it is the percent divided by 25,
// rounded up and at least 1. So 50 gives 2, while 50.01 already gives 3.
TEST(BossBlood, ShowsShortPercentsAsTheyAreAndPicksTheBossByQuarter) {
    struct Case {
        Amount blood;
        Amount full;
        std::string shown;
        int quarter;
    };
    // A whole percent has no decimals. A trace of blood, 1 of 300'000, reads 0.00 and so differs
    // from the plain 0 of no blood, and a full amount of 0 gives 0 instead of a division by zero.
    for (const Case& each : std::vector<Case>{{1000, 1000, "100", 4},
                                              {500, 1000, "50", 2},
                                              {5001, 10000, "50.01", 3},
                                              {1, 3, "33.33", 2},
                                              {1, 8, "12.5", 1},
                                              {1, 300'000, "0.00", 1},
                                              {0, 1000, "0", 1},
                                              {5, 0, "0", 1}}) {
        const std::string shown = bloodPercentText(each.blood, each.full, bossPercent);
        EXPECT_EQ(shown, each.shown) << each.blood << "/" << each.full;
        EXPECT_EQ(bossQuarter(shown), each.quarter) << each.blood << "/" << each.full;
    }
}

class MultiActiveScreens : public PlayerWidgetTest {
protected:
    // The base gets the tables first, then nav is initialised, and this body runs last, so
    // nav.root can be set here.
    MultiActiveScreens() : PlayerWidgetTest(eventTables) { nav.root = root.add(newGroup()); }

    MultiNav nav{.model = make<MultiActiveViewModel>(), .activeID = 5};
};

TEST_F(MultiActiveScreens, EachDropEndsOnceAtItsTimeOrAtATapAfterItsSkipTime) {
    struct Case {
        int animation;
        Milliseconds end;
        Milliseconds skip;
    };
    // The slot rises for 200 ms first; any unknown kind flies up.
    for (const Case& each :
         std::vector<Case>{{1, 2720ms, 500ms}, {2, 1600ms, 300ms}, {3, 1900ms, 300ms}, {0, 1900ms, 300ms}}) {
        const auto slot = root.add(newGroup(), {375, 800});
        playDrop(root, {.animation = each.animation,
                        .picture = "assets/image/active/multiActive/effect.png",
                        .slot = slot,
                        .onHit = {*this, [this](Milliseconds bar) { note(bar.count()); }},
                        .onEnd = tell("ended")});
        // Kind 1 is tapped at 400 ms, before its skip time of 500 ms, and the others at 200 ms.
        // Such a tap must not end the drop, so the one note by then is the bar time from onHit.
        wait(each.skip - 100ms);
        tap(screen::center);
        EXPECT_EQ(told(), std::to_string(dropTimes(each.animation).bar.count())) << each.animation;
        EXPECT_EQ(slot->y, 500);
        // Brings the clock to 100 ms before the end, for kind 1 to 400 + 2220 = 2620 of 2720 ms.
        // The empty note shows that the early tap did not shorten the drop.
        wait(each.end - each.skip);
        EXPECT_EQ(told(), "") << each.animation;
        wait(100ms);
        EXPECT_EQ(told(), "ended") << each.animation;

        // A tap once the skip time has passed ends it at once, and its timers then do nothing.
        playDrop(root, {.animation = each.animation,
                        .picture = "assets/image/active/multiActive/effect.png",
                        .onEnd = tell("skipped")});
        wait(each.skip + 10ms);
        tap(screen::center);
        EXPECT_EQ(told(), "skipped");
        // Longer than the longest drop of 2720 ms, so a second onEnd from a timer left running
        // would show up here.
        wait(3000ms);
        EXPECT_EQ(told(), "") << each.animation;
        // The test added this slot to the shared root, so it takes it off before the next kind
        // brings its own.
        slot->remove();
    }
}

TEST_F(MultiActiveScreens, ALastRowOfExchangesKeepsItsCellsInTheirColumns) {
    showExchangePanel(nav);
    wait(500ms);
    // The fourth offer stands in the first column (its centre 109 into the list of 640), not in the middle.
    tap(Point{164, 805});
    EXPECT_TRUE(shows("積分不足"));
}

TEST_F(MultiActiveScreens, NoticesPileUpAndKeepTheirOwnSigns) {
    nav.model->data.todoNotice = {
        {.playerName = "張三", .propID = 32, .awards = {AwardTuple::of(PlayerValue::money, 500)}}};
    const auto line = root.add(make<NoticeLine>(nav), {375, 1314});
    line->refreshNotice();
    // The list is replaced, not extended, so the first name can be found below only if the line
    // keeps what it was given before.
    nav.model->data.todoNotice = {{.playerName = "李四", .propID = 32}};
    line->refreshNotice();
    wait(20ms);
    const std::vector<std::string> shown = captions();
    // The %d and %n of the configured text have to reach the caption unchanged. A printf-like
    // formatter would expect arguments for them.
    EXPECT_THAT(shown, testing::Contains(testing::StartsWith("張三 %d%n ")));
    EXPECT_THAT(shown, testing::Contains(testing::EndsWith("x500")));
    EXPECT_THAT(shown, testing::Contains(testing::StartsWith("李四 %d%n ")));
}

TEST_F(MultiActiveScreens, TheAllianceListHasNoOwnLineWithoutAnAlliance) {
    Data& data = nav.model->data;
    data.allianceRankTopTen = {{.name = "甲盟", .score = 900}, {.name = "乙盟", .score = 400}};
    // An empty name stands for a player without an alliance. The two listed rows take 1 and 2, so
    // an own line would start with 3.
    data.perDataInfo.alliance = {.name = "", .rank = NumberOrText(std::string("未上榜")), .score = 0};
    const auto lists = root.add(make<TopLists>(nav));
    // Switches to the alliance list. The choice outlasts the later rebuild calls, which no further
    // tap follows.
    tap(Point{490, 1015});
    wait(20ms);
    EXPECT_TRUE(shows("1. 甲盟"));
    EXPECT_TRUE(shows("積分：400"));
    EXPECT_FALSE(shows("3. "));

    // With a text in place of a rank number, the own line takes the place after the listed rows, 2
    // + 1 = 3.
    data.perDataInfo.alliance = {.name = "丙盟", .rank = NumberOrText(std::string("未上榜")), .score = 20};
    lists->rebuild();
    wait(20ms);
    EXPECT_TRUE(shows("3. 丙盟 積分：20"));

    // A rank beyond any count is no rank.
    data.perDataInfo.alliance.rank = NumberOrText(-9e12);
    lists->rebuild();
    wait(20ms);
    EXPECT_TRUE(shows("3. 丙盟 積分：20"));
}

}  // namespace
}  // namespace tavorin::multiActive

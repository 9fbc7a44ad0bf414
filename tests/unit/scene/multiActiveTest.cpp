/*
 * Exercises the model behind the boss events: event times and config, notice texts, the chosen
 * prop, purchases, drops, rank claims and the hours in which the boss can be hit. A request method
 * is called first, then reply hands it the server's JSON or lose drops the answer, and the test
 * reads the model's data together with the player's gold, money and props. MultiActiveTest works
 * on the player alone, while BossHours uses the widget fixture. Both work on a game clock set by
 * hand, since several rules depend on the time.
 */
#include <gmock/gmock.h>

#include "gamelib/activities/numberOrText.h"
#include "scene/active/multiActive/multiActiveViewModel.h"
#include "support/playerFixture.h"
#include "support/playerWidgetTest.h"

namespace tavorin::multiActive {
namespace {

constexpr GameTime hour = 3'600;
// Day 100 begins at 8'640'000 seconds, which is aStart of both events, so hours of the day can be
// added to it directly.
constexpr GameTime today = 100 * timelib::secondsPerDay;

// Event 5 is listed before event 2, so a sorting by id shows. Both run from aStart to aEnd and
// stay open until iEnd; pStart and pEnd are hours of the day. Event 2 has no row in allpowerful or
// buyItem. The empty costFormat of prop 71 makes it free.
constexpr std::string_view eventTables = R"({
    "activeTime": [{"activeType": 8, "activeDetail": [
        {"smallType": 5, "aStart": 8640000, "aEnd": 9000000, "iStart": 8600000, "iEnd": 9100000, "pStart": 10, "pEnd": 22},
        {"smallType": 2, "aStart": 8640000, "aEnd": 9000000, "iStart": 8600000, "iEnd": 9100000, "pStart": 0, "pEnd": 24}]}],
    "allpowerful": [{"activeID": 5, "activityUrl": "u", "activityVer": 3, "maxBlood": 1000,
                     "noticeTxt": ["%d%n%s擊中了%s", "積分：%s", "開箱", "結束"], "buttionTxt": "投擲", "animation": 2}],
    "buyItem": [{"activeID": 5, "buy": [
        {"propID": 32, "integral": 100, "limitTimes": 5, "costFormat": [1, 4, 0, 20], "sceneID": 0},
        {"propID": 71, "integral": 50, "limitTimes": 3, "costFormat": [], "sceneID": 0},
        {"propID": 35, "integral": 300, "limitTimes": 2, "costFormat": [1, 4, 0, 50], "sceneID": 0}]}]
})";

class MultiActiveTest : public PlayerFixture {
protected:
    MultiActiveTest() {
        // The model is made by its member initialiser, before this body runs, so it has to look up
        // tables and time when it is asked and not when it is made.
        loadSmallTables(eventTables);
        player.gold = 1000;
        timelib::setCurTime(today + 12 * hour);
    }

    Amount held(int propID) const { return user.getPropNumber(propID); }

    Ref<MultiActiveViewModel> model = make<MultiActiveViewModel>();
};

TEST_F(MultiActiveTest, NoticesFillTheirOnePlaceholderAndKeepTheRestAsItStands) {
    // The index counts from 1. The first %s takes the given text, while a second %s stays as it
    // is, just like %d and %n.
    EXPECT_EQ(model->noticeText(5, 1, "張三"), "%d%n張三擊中了%s");
    EXPECT_EQ(model->noticeText(5, 2, "120"), "積分：120");
    EXPECT_EQ(model->noticeText(5, 3, "x"), "開箱");
    // An index past the four texts and an event without a row both give an empty text.
    EXPECT_EQ(model->noticeText(5, 9, "x"), "");
    EXPECT_EQ(model->noticeText(7, 1, "x"), "");
}

TEST_F(MultiActiveTest, EventsAreListedByIdAndOpenUntilTheirClaimsEnd) {
    const auto open = model->getAllOpenActive();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0].smallType, 2);
    // aEnd came at 9'000'000 and iEnd comes at 9'100'000, so the event still counts as open
    // although its run is over.
    timelib::setCurTime(9'050'000);  // Past the run, within the claims.
    EXPECT_TRUE(model->getIsOpen(5));
    EXPECT_EQ(model->getTimeStatus(5).state, DailyStatus::State::over);
    ASSERT_TRUE(model->getMultiActiveConfig(5));
    EXPECT_EQ(model->getMultiActiveConfig(5)->activityVer, 3);
    // Event 2 has times, but no row in allpowerful.
    EXPECT_FALSE(model->getMultiActiveConfig(2));
}

TEST_F(MultiActiveTest, TheChosenPropHoldsWhileThePlayerHasIt) {
    EXPECT_EQ(model->propIndex(5), std::nullopt);
    EXPECT_EQ(model->getSelectPropID(5), std::nullopt);
    user.award(Awards{AwardTuple::prop(35, 1), AwardTuple::prop(71, 2)});
    // The order is that of the buyItem rows, 71 before 35, and not that of the award. With nothing
    // chosen, the first prop of this list is the selected one.
    EXPECT_EQ(model->getStoragePorpList(5), (std::vector{71, 35}));
    EXPECT_EQ(model->getSelectPropID(5), 71);
    model->data.selectPropID = 35;
    EXPECT_EQ(model->getSelectPropID(5), 35);
    // The chosen prop runs out while two of prop 71 are left. The selection becomes empty instead
    // of jumping to the other prop.
    user.reduce(AwardTuple::prop(35, 1));
    EXPECT_EQ(model->getSelectPropID(5), std::nullopt);
    // The hurt is the integral of the prop's row, and 0 for a prop that has no row.
    EXPECT_EQ(model->getPropHurt(5, 71), 50);
    EXPECT_EQ(model->getPropHurt(5, 1), 0);
}

TEST_F(MultiActiveTest, PurchasesCountByPropAndTakeThePriceUnlessFree) {
    // The index picks a row of buyItem. The request has to be out before reply is called, because
    // reply answers it.
    const auto buy = [&](int index) {
        model->reqBuyItem(5, model->getActivePropConfig(5)[index], {});
        reply(R"({"stat": 1})"_json);
    };
    buy(0);
    buy(0);
    buy(1);
    EXPECT_EQ(model->getBuyPropNum(32), 2);
    EXPECT_EQ(model->getBuyPropNum(71), 1);
    EXPECT_EQ(model->getBuyPropNum(35), 0);
    // Two purchases of prop 32 cost 20 gold each, 1000 - 40 = 960, and prop 71 adds nothing.
    EXPECT_EQ(player.gold, 960);
    EXPECT_EQ(held(71), 1);

    // A stat of 0 is a refusal, after which neither the count nor the gold has moved.
    model->reqBuyItem(5, model->getActivePropConfig(5)[2], {});
    reply(R"({"stat": 0, "msg": "已達限購次數"})"_json);
    EXPECT_EQ(model->getBuyPropNum(35), 0);
    EXPECT_EQ(player.gold, 960);
}

TEST_F(MultiActiveTest, ADropAppliesTheBoardTheAwardAndTakesTheProp) {
    user.award(AwardTuple::prop(32, 2));
    // The counts come as pairs of id and number, so exchange 1 starts with 2.
    model->mappingEnter(R"({"info": [40, 0], "exchange": [[1, 2]], "buy": [[32, 1]]})"_json);
    EXPECT_EQ(model->getExchangeNum(1), 2);
    model->reqPropAck(5, 32, {});
    EXPECT_EQ(lastSent()["propID"].asInteger(), 32);
    // The parts of info go by position: the first is the blood, the second the player's own rank,
    // the fourth the awards and the sixth the points. The notice repeats the award of 500 money,
    // yet the player ends with 500, so it is not paid a second time.
    reply(R"({"stat": 1, "info": [900, ["未上榜", 0], ["", "未上榜", 0], [[1, 2, 0, 500]], 1000, 140, 0, ""],
              "rank": [["甲", 9, 300], ["乙", 4, 140]], "aRank": [], "notice": [["乙", 32, [[1, 2, 0, 500]]]]})"_json);
    EXPECT_EQ(model->data.txtBloodValue, 900);
    EXPECT_EQ(model->data.surIntegral, 140);
    EXPECT_EQ(model->data.perDataInfo.own.rank.text(), "未上榜");
    EXPECT_EQ(model->data.rankOneTopTen[1].name, "乙");
    EXPECT_EQ(model->data.rankOneTopTen[1].score, 140);
    EXPECT_EQ(player.money, 500);
    EXPECT_EQ(held(32), 1);

    // A lost drop changes nothing.
    model->reqPropAck(5, 32, {});
    lose();
    EXPECT_EQ(held(32), 1);
    EXPECT_EQ(model->data.txtBloodValue, 900);
}

TEST_F(MultiActiveTest, ClaimsMarkTheirRankTypeClaimed) {
    model->reqMyInfo(5, {});
    reply(R"({"stat": 1, "my": [[3, 2], ["未上榜", 1]]})"_json);
    // Entries of the reply are numbered from 1, and a state of 2 reads as claimable. A rank may be
    // a number or a text.
    EXPECT_EQ(model->data.myInfo[1].second, ClaimState::claimable);
    EXPECT_EQ(model->data.myInfo[2].first.text(), "未上榜");
    model->reqOnceAward(5, {});
    // The claim pays 1000 + 100 gold and turns the claimable entry into a claimed one, with no new
    // list from the server.
    reply(R"({"stat": 1, "reward": [[1, 4, 0, 100]]})"_json);
    EXPECT_EQ(model->data.myInfo[1].second, ClaimState::claimed);
    EXPECT_EQ(player.gold, 1100);
}

// The toasts need a screen.
class BossHours : public PlayerWidgetTest {
protected:
    BossHours() : PlayerWidgetTest(eventTables) {}

    Ref<MultiActiveViewModel> model = make<MultiActiveViewModel>();
};

TEST_F(BossHours, TheBossCanBeHitWithinTheDaysHoursBothEndsIncluded) {
    // The boss needs some blood here, for at 0 it would be dead whatever the hour.
    model->data.txtBloodValue = 10;
    // The two checks part at the closing second: at 22:00 the status is already dayOver, but a
    // drop is still let through, and a second later it is refused. Before the opening hour the
    // status is alive, and yet the drop is refused.
    for (const auto& [time, canDrop, status] : {std::tuple{10 * hour - 1, false, BossStatus::alive},
                                                {10 * hour, true, BossStatus::alive},
                                                {22 * hour - 1, true, BossStatus::alive},
                                                {22 * hour, true, BossStatus::dayOver},
                                                {22 * hour + 1, false, BossStatus::dayOver}}) {
        timelib::setCurTime(today + time);
        EXPECT_EQ(model->getBossStatus(5), status) << time;
        EXPECT_EQ(model->checkCanDropPropTime(5), canDrop) << time;
        wait(1100ms);  // Lets the toast go.
    }
    timelib::setCurTime(today + 9 * hour);
    model->checkCanDropPropTime(5);
    EXPECT_TRUE(shows("今日活動尚未開啟！"));
    timelib::setCurTime(today + 23 * hour);
    wait(1100ms);
    model->checkCanDropPropTime(5);
    EXPECT_TRUE(shows("今日活動已結束！"));
    // The clock stands at 23:00, where dayOver would fit as well: death goes before the hour, and
    // a prize taken goes before death.
    model->data.txtBloodValue = 0;
    EXPECT_EQ(model->getBossStatus(5), BossStatus::dead);
    model->data.isPrize = true;
    EXPECT_EQ(model->getBossStatus(5), BossStatus::prizeTaken);
}

TEST(NumberOrText, ReadsNumbersAndNumericTexts) {
    EXPECT_EQ(NumberOrText::from(Json(3)).text(), "3");
    EXPECT_EQ(NumberOrText::from(Json("12")).number(), 12);
    // A text that is no number gives no value rather than 0, so it can't pass for a rank.
    EXPECT_EQ(NumberOrText::from(Json("未上榜")).number(), std::nullopt);
    // As a double, 0.1 + 0.2 is 0.30000000000000004, so the text has to be shortened.
    EXPECT_EQ(NumberOrText::from(Json(0.1 + 0.2)).text(), "0.3");
}

}  // namespace
}  // namespace tavorin::multiActive

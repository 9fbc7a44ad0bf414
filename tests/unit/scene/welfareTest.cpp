// The rules of the welfare centre, the recharge rewards and the funds, from the player state and small tables.

#include "gamelib/cache/gFileCache.h"
#include "scene/active/activeViewModel.h"
#include "scene/active/rechargeAwardViewModel.h"
#include "scene/active/specialFundsViewModel.h"
#include "scene/active/welfareTables.h"
#include "support/playerFixture.h"

namespace tavorin::active {
namespace {

// Sets up a player on small tables with the clock at 20, then feeds replies directly into the view
// models, so no request is involved.
class WelfareTest : public PlayerFixture {
protected:
    WelfareTest() {
        // Seven sign-in rows, of which the first and last have a reward; two welfare pages, one
        // with a version that is no number; three windows of type 11, two of them for the same
        // small type; and recharge tiers at 1, 3 and 5 days.
        loadSmallTables(R"({
            "signReward": [{"rewardFormat": [[1, 2, 0, 1]]}, {}, {}, {}, {}, {}, {"rewardFormat": [[1, 4, 0, 7]]}],
            "welfareConfig": [{"welfareID": 1001, "welfareVer": 2}, {"welfareID": 1003, "welfareVer": "../1"}],
            "activeTime": [{"activeType": 11, "activeDetail": [{"smallType": 1, "aStart": 0, "aEnd": 50, "iEnd": 90},
                                                               {"smallType": 2, "aStart": 10, "aEnd": 80, "iEnd": 90},
                                                               {"smallType": 1, "aStart": 0, "aEnd": 60, "iEnd": 90}]}],
            "specialFundsConfig": [{"founID": 1, "foundationName": "甲"}, {"founID": 2, "foundationName": "乙"}],
            "accumulativeRechargeConfig": [{"totalDay": 1}, {"totalDay": 3}, {"totalDay": 5}]})");
        user.initUserData();
        // At 20 all three windows are running: 0 to 50, 10 to 80 and 0 to 60.
        timelib::setCurTime(20);
    }

    /// Enters with the sign-in pair and the tab order.
    void enter(std::string_view sign, std::string_view order = "[1, 2, 3, 13, 7, 4, 16, 1001, 1002, 1003]") {
        // The sign-in pair is the second field and the tab order the fourth; the reply ends there,
        // so later fields are absent.
        model.mappingEnter(*Json::parse(fmt::format(R"({{"info": [[1, 0], {}, 0, {}]}})", sign, order)));
    }

    std::vector<int> shownTabs() const {
        std::vector<int> ids;
        for (const TabRow& row : model.getButtonPath()) ids.push_back(row.id);
        return ids;
    }

    FileCache files;
    ActiveViewModel model;
};

TEST_F(WelfareTest, TheSignInDayFollowsTheEntryAndTheGridCentresOnIt) {
    // The pair holds the days signed and whether today is among them. Signed today keeps the
    // count, so [5, 1] is day 5, while [5, 0] is day 6. The strip has eleven columns and starts
    // five days back but never before day 1: day 9 starts at 4 and ends at 14.
    const struct {
        const char* sign;
        int curDay, isSign, firstColumnDay;
    } cases[] = {{"[0, 0]", 1, 0, 1},
                 {"[5, 1]", 5, 1, 1},
                 {"[5, 0]", 6, 0, 1},
                 {"[8, 0]", 9, 0, 4},
                 // A day beyond any sign-in's is held where the strip's sums stay whole.
                 {"[2147483647, 1]", 1 << 20, 1, (1 << 20) - 5}};
    for (const auto& each : cases) {
        enter(each.sign);
        EXPECT_EQ(std::tuple(model.data.curDay, model.data.isSign, model.getItemDay(1), model.getItemDay(11)),
                  std::tuple(each.curDay, each.isSign, each.firstColumnDay, each.firstColumnDay + 10))
            << each.sign;
    }
    // Seven rows: the cycle repeats, and day 14 takes the last row.
    EXPECT_EQ(std::tuple(model.getSignDay(8), model.getSignDay(14), model.getSignDay(15)), std::tuple(1, 7, 1));
    EXPECT_EQ(model.getSignAwards(7), (Awards{AwardTuple::of(PlayerValue::gold, 7)}));
    // A missing name of the official account has its default; a missing fan-page switch is off, 0 is on.
    EXPECT_EQ(model.data.wxChat, "Tavorin");
    // enter() sends four fields, so both the switch and the name are absent here.
    EXPECT_FALSE(model.hasFanPage());
    model.mappingEnter(R"({"info": [[1, 0], [0, 0], 0, [], 0, "", 0, 0, 0, "公眾號"]})"_json);
    EXPECT_TRUE(model.hasFanPage());
    EXPECT_EQ(model.data.wxChat, "公眾號");
}

TEST_F(WelfareTest, TheTabsFollowTheOrderAndTheSwitches) {
    player.isFirstChat = true;
    player.isVip = true;
    user.sceneData.tWelfareID = {1001, 1002, 1003};
    enter("[0, 0]");
    // The year card and VIP 2 are switched off; VIP 10 ignores the switches; a page without a sound row is left out.
    player.isOpenYearCard = false;
    player.isOpenWelfare = false;
    // Ten ids were sent: 13 and 7 go with their switches, 1002 has no row in the table, and the
    // row of 1003 has an unusable version.
    EXPECT_EQ(shownTabs(), (std::vector{1, 2, 3, 4, 16, 1001}));
    // A hidden tab falls back to the first place, while 16 stands fifth among the tabs shown, not
    // seventh as in the order sent.
    EXPECT_EQ(model.getActiveOrder(13), 1);
    EXPECT_EQ(model.getActiveOrder(16), 5);
    player.isOpenYearCard = true;
    // Repeated ids are kept as they come, and an empty order gives no tabs at all.
    enter("[0, 0]", "[13, 13, 1]");
    EXPECT_EQ(shownTabs(), (std::vector{13, 13, 1}));
    enter("[0, 0]", "[]");
    EXPECT_TRUE(shownTabs().empty());
}

TEST_F(WelfareTest, TheStripIconAndTheRedDotsReadThePlayerState) {
    player.isFirstChat = true;
    player.isVip = true;
    user.sceneData.firstFlush = {.hasRecharged = false};
    user.sceneData.vipWelfare = {2, 3};
    EXPECT_EQ(model.isOpenVipIcon(), WelfareActivity::firstRechargeIcon);
    // With the first recharge icon out of the way, the strip offers the lowest VIP gift not yet
    // taken: 2 and 3 are gone, so 4, even for a player at VIP 1. Once 2 to 10 are all taken it is
    // 0.
    player.isFirstChat = false;
    player.vipLV = 1;
    EXPECT_EQ(model.isOpenVipIcon(), 4);
    user.sceneData.vipWelfare = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(model.isOpenVipIcon(), 0);

    // The gift of VIP 2 is open again, so only the player's level decides: refused at 1, granted
    // at 2.
    user.sceneData.vipWelfare.clear();
    enter("[0, 0]");
    EXPECT_FALSE(model.getIsCanGetAward(7, 2));
    player.vipLV = 2;
    EXPECT_TRUE(model.getIsCanGetAward(7, 2));
    EXPECT_TRUE(model.getIsCanGetAward(1, 1));
    EXPECT_FALSE(model.getIsCanGetAward(3, 1));
}

TEST_F(WelfareTest, AnUnlockOfTheMapIsMetOnceTheMapIsPassed) {
    // The prison opens once map 2 is passed.
    const auto isPrisonMet = [this] {
        const auto met = model.getUnlockTable().met;
        return std::ranges::any_of(met, [](const SceneUnlock* row) { return row->id == 4; });
    };
    // Standing on map 2 does not mean having passed it; that takes map 3.
    player.map.mapID = 2;
    EXPECT_FALSE(isPrisonMet());
    player.map.mapID = 3;
    EXPECT_TRUE(isPrisonMet());
    const auto table = model.getUnlockTable();
    // The two lists together hold as many rows as the configuration.
    EXPECT_EQ(table.locked.size() + table.met.size(), constants.data().sceneUnlockConfig.size());
}

TEST_F(WelfareTest, AWelfarePageNamesItsFolderInDigitsAlone) {
    // A whole number and a string of digits are both taken; a sign, a point, a letter, a path or
    // an empty string gives nothing.
    const std::pair<const char*, std::optional<Amount>> cases[] = {
        {"1001", 1001},        {"\"1002\"", 1002},        {"\"../1\"", std::nullopt}, {"-4", std::nullopt},
        {"1.5", std::nullopt}, {"\"12a\"", std::nullopt}, {"\"\"", std::nullopt}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(digitsOnly(*Json::parse(value)), expected) << value;
    EXPECT_NE(welfareRow(1001), nullptr);
    // The table does have this page, but its version is "../1", so the row is refused.
    EXPECT_EQ(welfareRow(1003), nullptr);
}

TEST_F(WelfareTest, EachVisitListsTheFundsOnSaleOnceTheUnboughtFirst) {
    SpecialFundsViewModel funds;
    const auto names = [&funds] {
        std::string text;
        for (const SpecialFundRow& fund : funds.data.tInfo) text += fund.foundationName;
        return text;
    };
    // Entering twice must rebuild the list, not append to it. Fund 1 is on sale in two windows and
    // so appears twice, next to each other although the table has fund 2's window between them.
    for (int visit = 0; visit < 2; ++visit) funds.mappingEnter(R"({"info": [1]})"_json);
    EXPECT_EQ(names(), "甲甲乙");
    // Sorts the list in place; fund 1 was bought, so both its entries move behind fund 2.
    funds.getSortFundsIndex();
    EXPECT_EQ(names(), "乙甲甲");
    // The span runs from the earliest start, 0, to the latest end, 80.
    EXPECT_EQ(SpecialFundsViewModel::getActiveTime(), (std::pair<GameTime, GameTime>(0, 80)));
    // One past the iEnd of 90 that all three windows share.
    timelib::setCurTime(91);
    EXPECT_FALSE(funds.getIsOpen());
}

TEST_F(WelfareTest, TheAccumulatedTableComesToTheTierDue) {
    RechargeAwardViewModel recharge;
    const struct {
        const char* totalCharge;
        int row;
    } cases[] = {{"[0, []]", 1}, {"[2, []]", 1}, {"[4, [1]]", 2}, {"[4, [1, 3]]", 3}, {"[9, [1, 3, 5]]", 3}};
    // The row is the first tier not yet claimed, reached or not: after 4 days with tier 1 claimed
    // it is row 2, with 1 and 3 claimed row 3. When all are claimed it stays on the last row.
    for (const auto& each : cases) {
        recharge.mappingEnter(*Json::parse(fmt::format(R"({{"totalCharge": {}}})", each.totalCharge)));
        EXPECT_EQ(recharge.getScrollLayer(), each.row) << each.totalCharge;
    }
    // Five awards fill one layer and the sixth opens a second; no awards take none.
    EXPECT_EQ(std::tuple(RechargeAwardViewModel::getAwardLayer(0), RechargeAwardViewModel::getAwardLayer(5),
                         RechargeAwardViewModel::getAwardLayer(6)),
              std::tuple(0, 1, 2));
}

}  // namespace
}  // namespace tavorin::active

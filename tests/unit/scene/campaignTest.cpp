/*
 * Covers campaign waves, the battle that can be skipped, a tutorial step, the trade fight's result
 * and the splitting of prisoner names. The scene tests drive the real screens by taps and waits,
 * while the others call the view models directly.
 */
#include "gamelib/gGuide.h"
#include "scene/map/campaign/fightViewModel.h"
#include "scene/map/prisoner/prisonerViewModel.h"
#include "scene/map/trade/tradeViewModel.h"
#include "support/clientTest.h"

namespace tavorin::campaign {
namespace {

using Campaign = ClientTest;
using testing::ElementsAre;

TEST_F(Campaign, AWaveGrowsWithItsNumber) {
    player.map = {.detailID = "0020305", .mapID = 2, .strongholdID = 3, .progress = 5};
    // The two results below grow from this base, 960 to 1,200 soldiers at progress 5, so a changed
    // table stops the test here.
    ASSERT_EQ(FightViewModel::getCurStrongholdConfig()->initSoldier, 960);
    EXPECT_EQ(FightViewModel::getCurProgressSoldier(), 1'200);
    EXPECT_EQ(FightViewModel::getCurProgressForce(), 126);
}

TEST_F(Campaign, TheTickedBoxSkipsTheBattlefield) {
    // The switch is set before the scene opens, so that the box is there to be ticked.
    userModel().sceneData.oneKeySwitch.oneKeyMap = true;
    gFunc::gotoScene("map.fightView");
    wait(500ms);
    tap(named("currentMarker")->contentBounds().centre());
    tap(named("chkOneKey")->contentBounds().centre());
    shot("skipAnimationBox");
    tap("開戰");
    EXPECT_TRUE(sees("大獲全勝"));
    EXPECT_FALSE(picture("btn33.png"));
    EXPECT_EQ(timesPlayed("start"), 0);
}

class CampaignTutorial : public ClientTest {
protected:
    CampaignTutorial() : ClientTest(rig::Role::fresh) {
        // The earlier step has to count as done before leaveHome is asked to run.
        gGuide().setHadDoneGuideID(guideIDs::levelUp);
        gGuide().checkRun({guideIDs::leaveHome});
    }
};

TEST_F(CampaignTutorial, LeavesTheWayOutOpenWhenTheMapIsNotInTheTables) {
    for (const int mapID : {1, 9'999}) {
        player.map.mapID = mapID;
        gFunc::gotoScene("map.fightView");
        wait(1'500ms);
        // Map 1 gets one guide node. Map 9,999 gets none, so nothing of the guide lies over the
        // close button tapped after the loop.
        EXPECT_EQ(gGuide().group->numChildren(), mapID == 1 ? 1 : 0) << "map " << mapID;
    }
    tap(named("btnClose")->contentBounds().centre());
    EXPECT_EQ(scenes().currentName(), "map.mapView");
}

TEST_F(Campaign, ATradeStartsAsWonAndAReplyWithoutProgressRenewsTheDayAlone) {
    trade::TradeViewModel trade;
    EXPECT_TRUE(trade.isWin);
    trade.mappingEnter(*Json::parse(R"({"info": [2, 1, 0, 5, 20, 3, 900, []]})"));
    EXPECT_TRUE(trade.isWin);
    // The empty object changes the result alone: map 2 and the money of 900 stay from the reply
    // before.
    trade.mappingEnter(Json::object());
    EXPECT_FALSE(trade.isWin) << "a fight whose reply shows no progress is not a win";
    EXPECT_EQ(trade.curMap, 2);
    EXPECT_EQ(trade.myMoney, 900);
    EXPECT_FALSE(trade.isDayOver());
}

TEST(PrisonerNames, BreakAtOneKindOfBracket) {
    using prison::PrisonerViewModel;
    EXPECT_THAT(PrisonerViewModel::getSplitName("甲(乙)(丙)"), ElementsAre("甲", "(乙)", "(丙)"));
    // With both kinds present the full-width brackets split the name and the half-width pair stays
    // inside the first piece.
    EXPECT_THAT(PrisonerViewModel::getSplitName("甲(乙)（丙）"), ElementsAre("甲(乙)", "（丙）"));
}

}  // namespace
}  // namespace tavorin::campaign

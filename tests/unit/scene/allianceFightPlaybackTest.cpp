#include "gamelib/gMusic.h"
#include "scene/map/allianceFight/fightRole.h"
#include "scene/map/allianceFight/narration.h"
#include "scene/map/allianceFight/playbackView.h"
#include "support/clientTest.h"

namespace tavorin::allianceFight {
namespace {

using Playback = ClientTest;
using Phase = AllianceFightRole::Phase;
using Status = AllianceFightRole::Status;

JoinRow fighter(Amount userID, Amount value, int position = 4, PlanSlot plan = {}) {
    return {.userID = userID,
            .position = position,
            .nickName = "將" + std::to_string(userID),
            .servantID = static_cast<int>(userID % 30) + 1,
            .fightValue = value,
            .plan = plan};
}

TeamRecord team(int allianceID, std::string name, std::vector<JoinRow> fighters) {
    return {.areaType = 1,
            .allianceID = allianceID,
            .allianceName = std::move(name),
            .allianceLV = 3,
            .fighters = std::move(fighters),
            .leader = Json::array({0, 0, 2, 0, 5})};
}

/// A model holding a fight that has been worked out, as "180906" leaves it.
Ref<AllianceFightViewModel> foughtModel(Teams teams, int minJoin = 1) {
    const auto model = make<AllianceFightViewModel>();
    model->allianceModel = make<alliance::AllianceViewModel>();
    model->minJoinPerNum = minJoin;
    model->tFightList = std::move(teams);
    if (model->bothIsNormalFight()) {
        const FightOutcome outcome = calculateFightStream(model->tFightList, AllianceFightViewModel::fightRules());
        model->tFightStream = outcome.tFightStream;
        model->tHurtRank = outcome.tHurtRank;
        model->isLeftWin = outcome.isLeftWin;
    } else {
        model->isLeftWin = std::ssize(model->tFightList[0].fighters) >= minJoin;
    }
    return model;
}

Teams smallFight() {
    return {team(1, "青龍", {fighter(11, 500, 1, {.planID = 2}), fighter(12, 300, 3)}),
            team(2, "白虎",
                 {fighter(21, 450, 1, {.planID = weakenPlan}), fighter(22, 200, 4),
                  fighter(23, 900, 2, {.planID = lastStandPlan})})};
}

TEST_F(Playback, PlaysTheDuelsWithTheirNarrationAndEndsOnTheResult) {
    const auto model = foughtModel(smallFight());
    Scene& screen = openEmptyScreen();
    const auto view = createPlaybackView(*model, false, screen);
    EXPECT_FALSE(sees("開始戰斗..."));
    view->doPlay(1);
    EXPECT_EQ(timesPlayed("start"), 1);
    wait(2500ms);
    shot("allianceFightPlayback");
    EXPECT_TRUE(sees("開始戰斗..."));
    EXPECT_TRUE(sees("1. 聯盟【青龍】進入戰場！總戰斗力：800，來勢洶洶！"));
    wait(60s);
    shot("allianceFightPlaybackEnd");
    EXPECT_TRUE(sees("盟戰分數："));
    EXPECT_EQ(model->isLeftWin, false);
    EXPECT_TRUE(sees("本輪盟戰失敗，請大人再接再厲！"));
    EXPECT_TRUE(sees("聯盟【白虎】所向披靡，取得本次盟戰勝利！"));
    // Two blows a duel, each with its sound.
    EXPECT_EQ(timesPlayed("raidHit"), 2 * std::ssize(model->tFightStream));

    // The replay plays the same fight again, without asking the server.
    client.wire().sent.clear();
    tap(named("btnReplay")->bounds().centre());
    wait(1200ms);
    EXPECT_FALSE(sees("盟戰分數："));
    wait(60s);
    EXPECT_TRUE(sees("盟戰分數："));
    EXPECT_TRUE(client.wire().sent.empty());

    tap(named("btnClose")->bounds().centre());
    EXPECT_FALSE(sees("盟戰分數："));
    EXPECT_EQ(gMusic().currentBGM(), "raid");
}

TEST_F(Playback, SkipModeRunsALongStreamAtOnceAndShowsOnlyTheResult) {
    // Four hundred duels: the stream is played by a loop, not by calls that nest.
    std::vector<JoinRow> left;
    std::vector<JoinRow> right;
    for (int k = 0; k < 400; ++k) {
        left.push_back(fighter(1000 + k, 100 + k));
        right.push_back(fighter(2000 + k, 99 + k));
    }
    const auto model = foughtModel({team(1, "青龍", left), team(2, "白虎", right)});
    ASSERT_GE(model->tFightStream.size(), 400U);
    Scene& screen = openEmptyScreen();
    const auto view = createPlaybackView(*model, true, screen);
    view->doPlay(0);
    wait(500ms);
    shot("allianceFightPlaybackSkip");
    EXPECT_TRUE(sees("盟戰分數："));
    EXPECT_FALSE(sees("開始戰斗..."));
    EXPECT_EQ(timesPlayed("start"), 0);
    EXPECT_EQ(timesPlayed("raidHit"), 0);
}

TEST_F(Playback, AFightWithoutAnOpponentShowsTheTeamsAndAVictoryWithoutButtons) {
    const auto model = foughtModel({team(1, "青龍", {fighter(11, 500, 1), fighter(12, 300, 3)}), TeamRecord{}}, 2);
    Scene& screen = openEmptyScreen();
    const auto view = createPlaybackView(*model, false, screen);
    view->doPlay(1);
    wait(1000ms);
    shot("allianceFightPlaybackNoOpponent");
    EXPECT_TRUE(sees("本輪盟戰為空"));
    EXPECT_TRUE(sees("無聯盟敢來應戰，本輪盟戰不戰而勝！"));
    EXPECT_TRUE(sees("+3"));
    EXPECT_FALSE(named("btnReplay"));
    EXPECT_FALSE(sees("開始戰斗..."));

    openEmptyScreen();
    const auto shortModel =
        foughtModel({team(1, "青龍", {fighter(11, 500, 1)}), team(2, "白虎", {fighter(21, 9, 1)})}, 2);
    createPlaybackView(*shortModel, false, *scenes().current())->doPlay(1);
    wait(1000ms);
    shot("allianceFightPlaybackTooFew");
    EXPECT_TRUE(sees("我方參戰人數不足，本輪盟戰失敗！"));
    EXPECT_TRUE(sees("-3"));
    EXPECT_FALSE(named("btnHurtRank"));
}

TEST_F(Playback, TheHurtRankOpensOnTheWinnersAndNamesEachSidesArea) {
    const auto model = foughtModel(smallFight());
    Scene& screen = openEmptyScreen();
    createPlaybackView(*model, true, screen)->doPlay(0);
    wait(500ms);
    tap(named("btnHurtRank")->bounds().centre());
    shot("allianceFightHurtRank");
    EXPECT_TRUE(sees("獲勝聯盟：【1區】白虎"));
    EXPECT_TRUE(sees(model->tHurtRank[1][0].name));
    EXPECT_TRUE(picture("assets/image/other/rank1.png"));
    tap("戰敗方");
    EXPECT_TRUE(sees("戰敗聯盟：【1區】青龍"));
    EXPECT_TRUE(sees(model->tHurtRank[0][0].name));
}

}  // namespace
}  // namespace tavorin::allianceFight

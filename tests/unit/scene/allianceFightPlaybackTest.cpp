/*
 * Checks how a worked-out alliance fight is played back, from the whole view down to single
 * fighters, narration rows and the value bar. foughtModel runs the real simulation over hand-made
 * teams, and the view then plays the resulting stream, either step by step or in skip mode.
 * runSkipped feeds a stream to two linked AllianceFightRole objects without the view and records
 * what they report, so that playback and simulation can be compared record by record. Side 1 is
 * the left and side 2 the right, while the arrays of teams, duels and ranks use 0 and 1.
 */
#include "gamelib/gMusic.h"
#include "model/servantModel.h"
#include "scene/map/allianceFight/fightRole.h"
#include "scene/map/allianceFight/narration.h"
#include "scene/map/allianceFight/playbackView.h"
#include "support/clientTest.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

using Playback = ClientTest;
using Phase = AllianceFightRole::Phase;
using Status = AllianceFightRole::Status;

JoinRow fighter(Amount userID, Amount value, int position = 4, PlanSlot plan = {}) {
    // The servant is derived from the user and stays within 1 to 30: user 11 gets servant 12, user
    // 30 gets servant 1.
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
    // The minimum and the teams go into the model before bothIsNormalFight is asked, because it
    // judges the fight by the model's own state. In a fight that is not normal the stream and the
    // ranks stay empty, and only the left's head count against the minimum sets the winner.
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
    // The left's values add up to 800, the total its opening line announces. The right brings more
    // fighters and a larger total, and wins.
    return {team(1, "青龍", {fighter(11, 500, 1, {.planID = 2}), fighter(12, 300, 3)}),
            team(2, "白虎",
                 {fighter(21, 450, 1, {.planID = weakenPlan}), fighter(22, 200, 4),
                  fighter(23, 900, 2, {.planID = lastStandPlan})})};
}

TEST_F(Playback, PlaysTheDuelsWithTheirNarrationAndEndsOnTheResult) {
    const auto model = foughtModel(smallFight());
    Scene& screen = openEmptyScreen();
    const auto view = createPlaybackView(*model, false, screen);
    // Creating the view must not start anything; the text and the start sound belong to doPlay.
    EXPECT_FALSE(sees("開始戰斗..."));
    view->doPlay(1);
    EXPECT_EQ(timesPlayed("start"), 1);
    wait(2500ms);
    shot("allianceFightPlayback");
    EXPECT_TRUE(sees("開始戰斗..."));
    EXPECT_TRUE(sees("1. 聯盟【青龍】進入戰場！總戰斗力：800，來勢洶洶！"));
    // Long enough for all duels and the closing lines to run through, so the result panel stands
    // afterwards.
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
    // The list of sent requests was emptied just before, so anything found in it at the end would
    // have been sent by the replay.
    tap(named("btnReplay")->bounds().centre());
    wait(1200ms);
    // The old result has to be gone early in the replay; otherwise the check after the next long
    // wait could be met by the panel of the first run.
    EXPECT_FALSE(sees("盟戰分數："));
    wait(60s);
    EXPECT_TRUE(sees("盟戰分數："));
    EXPECT_TRUE(client.wire().sent.empty());

    tap(named("btnClose")->bounds().centre());
    EXPECT_FALSE(sees("盟戰分數："));
    EXPECT_EQ(gMusic().currentBGM(), "raid");
}

TEST_F(Playback, ClosingDuringADuelLeavesWhatLiesBelowUsable) {
    const auto model = foughtModel(smallFight());
    Scene& screen = openEmptyScreen();
    int taps = 0;
    // This button lies beneath the playback and counts its taps, which shows whether any layer
    // still catches input after the closing.
    screen.add(
        ui::newButton(
            {.image = "assets/image/button/btn4.png", .text = "下面", .onRelease = {*this, [&taps] { ++taps; }}}),
        screen::center);
    createPlaybackView(*model, false, screen)->doPlay(1);
    // Stops in the middle of a duel, when movements and later stages are still pending.
    wait(4000ms);
    tap(named("btnClose")->bounds().centre());
    // Gives steps left over from the interrupted duel time to fire, so that one which outlived the
    // view would show up here.
    wait(30s);
    EXPECT_FALSE(sees("開始戰斗..."));
    EXPECT_EQ(gMusic().currentBGM(), "raid");
    tap("下面");
    EXPECT_EQ(taps, 1);
}

TEST_F(Playback, SkipModeRunsALongStreamAtOnceAndShowsOnlyTheResult) {
    // Four hundred duels: the stream is played by a loop, not by calls that nest.
    std::vector<JoinRow> left;
    std::vector<JoinRow> right;
    // Each left fighter is worth one more than the right one of the same index, which keeps the
    // sides close and the stream long.
    for (int k = 0; k < 400; ++k) {
        left.push_back(fighter(1000 + k, 100 + k));
        right.push_back(fighter(2000 + k, 99 + k));
    }
    const auto model = foughtModel({team(1, "青龍", left), team(2, "白虎", right)});
    // A side loses at most one fighter per duel, either the beaten one or a winner that has
    // reached its limit. Using up 400 fighters therefore takes at least 400 duels.
    ASSERT_GE(model->tFightStream.size(), 400U);
    Scene& screen = openEmptyScreen();
    const auto view = createPlaybackView(*model, true, screen);
    view->doPlay(0);
    // Half a second is far too short for hundreds of animated duels, so the result can only be
    // there if they were run through without pauses.
    wait(500ms);
    shot("allianceFightPlaybackSkip");
    EXPECT_TRUE(sees("盟戰分數："));
    EXPECT_FALSE(sees("開始戰斗..."));
    EXPECT_EQ(timesPlayed("start"), 0);
    EXPECT_EQ(timesPlayed("raidHit"), 0);
}

TEST_F(Playback, AFightWithoutAnOpponentShowsTheTeamsAndAVictoryWithoutButtons) {
    // Two fighters meet the minimum of 2, so the left wins without a duel against the empty
    // TeamRecord.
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
    // One fighter is below the minimum of 2. The left loses although its 500 would beat the 9
    // opposite, because no duel takes place.
    const auto shortModel =
        foughtModel({team(1, "青龍", {fighter(11, 500, 1)}), team(2, "白虎", {fighter(21, 9, 1)})}, 2);
    // Uses the current scene, since screen still refers to the one opened for the first half of
    // the test.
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
    // The right won, so the panel opens on tHurtRank[1]. The ranks are stored by side and not by
    // result, which is why the losers' tab shows index 0.
    EXPECT_TRUE(sees("獲勝聯盟：【1區】白虎"));
    EXPECT_TRUE(sees(model->tHurtRank[1][0].name));
    EXPECT_TRUE(picture("assets/image/other/rank1.png"));
    tap("戰敗方");
    EXPECT_TRUE(sees("戰敗聯盟：【1區】青龍"));
    EXPECT_TRUE(sees(model->tHurtRank[0][0].name));
}

}  // namespace
}  // namespace tavorin::allianceFight

namespace tavorin::allianceFight {
namespace {

/// Plays a stream through two fighters in skip mode, as the playback does, and records what they report.
struct SkipRun {
    // Counts the calls of the callback given to both fighters; one duel must raise it by exactly
    // one.
    int completions = 0;
    // Each entry pairs the reporting side, 1 or 2, with the phase, in the order in which the
    // reports came.
    std::vector<std::pair<int, Phase>> phases;
    std::vector<bool> leftLeaves;  ///< Per record: whether the left servant left after its duel.
};

SkipRun runSkipped(Owner& owner, const std::vector<Duel>& stream, const PlanConfig& config) {
    const auto screen = newGroup();
    AllianceFightRole left(1, true, *screen, config);
    AllianceFightRole right(2, true, *screen, config);
    // The fighters have to know each other before the first init, because a duel is carried out
    // between a role and its enemyPosition.
    left.enemyPosition = &right;
    right.enemyPosition = &left;
    SkipRun run;
    for (AllianceFightRole* role : {&left, &right}) {
        role->eventListener = {owner, [&run](AllianceFightRole& reported, Phase phase) {
                                   run.phases.emplace_back(reported.iType, phase);
                               }};
    }
    for (const Duel& duel : stream) {
        const int before = run.completions;
        const Action done{owner, [&run] { ++run.completions; }};
        // Both sides take their record before either is set moving. In skip mode changeStatus runs
        // the whole duel inside the call, so the second fighter to become ready would otherwise
        // meet values of the previous record.
        const bool leftEnters = left.init(duel[0], done);
        const bool rightEnters = right.init(duel[1], done);
        // init tells whether a servant newly comes in. A winner that goes on to the next duel
        // returns false and simply waits, so it must not enter again.
        if (leftEnters) left.changeStatus(Status::preEnter);
        if (rightEnters) right.changeStatus(Status::preEnter);
        // Everything has run by now, so a duel that has not reported its end once is stuck or
        // ended twice. Stopping here leaves the count short of the stream's size, which the caller
        // compares.
        if (run.completions != before + 1) break;
        run.leftLeaves.push_back(left.showNext);
    }
    return run;
}

PlanConfig plans(double streakExtra) {
    std::vector<PlanRow> rows;
    for (int id = 1; id <= planCount; ++id) rows.push_back({.planID = id, .name = "計" + std::to_string(id)});
    // Rows are stored at id less one, so rows[3] is plan 4, which takes 20% from the enemy, and
    // rows[7] is plan 8, whose value is added to the basic limit of 5 wins.
    rows[3] = {.planID = 4, .planType = 1, .name = "離間", .value = -20};
    rows[7] = {.planID = 8, .planType = 2, .name = "連環", .value = streakExtra};
    return buildPlanConfig(rows);
}

TEST_F(Playback, TheFightersFollowTheStreamWhateverThePlanTablesStreakLimit) {
    // The streak plan adds 2, not 5: the playback must leave at 7 wins as the simulation does.
    for (const double extra : {5.0, 2.0}) {
        const PlanConfig config = plans(extra);
        std::vector<JoinRow> right;
        right.reserve(12);
        for (int k = 0; k < 12; ++k) right.push_back(fighter(100 + k, 10));
        // The strong fighter cannot lose: it leaves after 10 wins with an extra of 5, or after 7
        // with 2. The second one, worth 5, then falls to the next 10, so the streams hold 11 and 8
        // records.
        const Teams teams{team(1, "青龍", {fighter(1, 100000, 1, {.planID = streakPlan}), fighter(2, 5)}),
                          team(2, "白虎", right)};
        const FightOutcome outcome = calculateFightStream(teams, {.planConfig = config});
        const SkipRun run = runSkipped(*this, outcome.tFightStream, config);
        // A smaller count means that the fighters and the stream went out of step and runSkipped
        // stopped early.
        EXPECT_EQ(run.completions, std::ssize(outcome.tFightStream)) << extra;
        // The left servant leaves exactly when the next record brings another.
        for (std::size_t k = 0; k + 1 < outcome.tFightStream.size(); ++k) {
            const bool leftChanged = outcome.tFightStream[k + 1][0].userID != outcome.tFightStream[k][0].userID;
            EXPECT_EQ(run.leftLeaves[k], leftChanged) << extra << " record " << k;
        }
    }
}

TEST_F(Playback, EachDuelReportsItsStagesInOrder) {
    // The traced fight: 100 loses to 300 and leaves it 200, the ambush of 800 beats that 200 and
    // keeps 600, and the 600 beat the last fighter's 200. That makes three duels.
    const PlanSlot ambush{.planID = ambushPlan, .ambushServantID = 9, .ambushValue = 800};
    const Teams teams{team(1, "青龍", {fighter(1, 100, 1, ambush)}),
                      team(2, "白虎", {fighter(2, 300), fighter(3, 200)})};
    const PlanConfig config = plans(5);
    const FightOutcome outcome = calculateFightStream(teams, {.planConfig = config});
    ASSERT_EQ(outcome.tFightStream.size(), 3U);
    const SkipRun run = runSkipped(*this, outcome.tFightStream, config);
    // In each of the three duels, preOver and the first over come from side 2 and the last over
    // from side 1, whoever wins. What changes is preFight, which comes from the fighter that was
    // ready second: 2, then 1, then 2.
    const std::vector<std::pair<int, Phase>> expected = {
        // Both enter, the right one is ready second and wins.
        {1, Phase::enter},
        {2, Phase::enter},
        {2, Phase::preFight},
        {2, Phase::preOver},
        {2, Phase::over},
        {1, Phase::over},
        // The loser's ambush comes in unannounced and is ready second, against the waiting winner.
        {1, Phase::preFight},
        {2, Phase::preOver},
        {2, Phase::over},
        {1, Phase::over},
        {2, Phase::enter},
        {2, Phase::preFight},
        {2, Phase::preOver},
        {2, Phase::over},
        {1, Phase::over}};
    EXPECT_EQ(run.phases, expected);
}

TEST_F(Playback, TheNarrationTellsEachStage) {
    const auto screen = newGroup();
    const PlanConfig config = plans(5);
    AllianceFightRole left(1, true, *screen, config);
    AllianceFightRole right(2, true, *screen, config);
    left.enemyPosition = &right;
    right.enemyPosition = &left;
    const AllianceNames names{"青龍", "白虎"};
    // Already weakened: 300 less 20% is 240, so the entry value and the current value differ and
    // the texts show which of them they use.
    const FighterSnapshot plain{.userID = 2,
                                .nickName = "乙",
                                .allianceLV = 0,
                                .positionID = 4,
                                .servantID = 2,
                                .initBlood = 300,
                                .curBlood = 240,
                                .maxBlood = 300};
    right.init(plain, {});
    left.init({.userID = 1,
               .nickName = "甲",
               .allianceLV = 0,
               .positionID = 1,
               .servantID = 1,
               .plan = {.planID = weakenPlan},
               .initBlood = 500,
               .curBlood = 500,
               .maxBlood = 500},
              {});
    const std::string servant = ServantModel::getName(1);
    // The plan's words come from the table, and the number at the end is the enemy's current 240,
    // read through enemyPosition, not the speaker's own value.
    EXPECT_EQ(narrationText(left, Phase::enter, names),
              "【青龍】盟主 甲派遣 " + servant + "出戰，使用離間錦囊，對方戰斗力-20%！剩余戰斗力：240");
    // A fighter announces itself with the value it came with, 300, even though the enemy's plan
    // has already lowered it to 240.
    EXPECT_EQ(narrationText(right, Phase::enter, names),
              "【白虎】成員 乙派遣 " + ServantModel::getName(2) + "出戰，戰斗力：300");
    // Only an ambush speaks at this stage; a fighter that had its entry line adds nothing.
    EXPECT_EQ(narrationText(left, Phase::preFight, names), "");

    // Sets by hand what a won duel would leave, so the texts can be checked without playing one.
    left.isWin = true;
    left.comboNum = 5;
    left.curBlood = 260;
    right.curBlood = 0;
    EXPECT_EQ(narrationText(left, Phase::preOver, names), "大人甲成功擊敗大人乙，剩余戰斗力：260，獲得5連勝");
    EXPECT_EQ(narrationText(right, Phase::preOver, names), "");
    // Three endings are told apart: a winner at its limit of 5 goes home, a loser drops out, and a
    // winner below the limit, as with the 2 further down, only states what it has left.
    EXPECT_EQ(narrationText(left, Phase::over, names), "【青龍】甲完成5連勝！凱旋歸去！");
    EXPECT_EQ(narrationText(right, Phase::over, names), "【白虎】乙遺憾退場！");
    left.comboNum = 2;
    EXPECT_EQ(narrationText(left, Phase::over, names), "【青龍】甲剩余戰斗力：260");

    // The same player with another servant: its ambush, which counts as the ambush plan.
    EXPECT_TRUE(left.init(
        {.userID = 1, .nickName = "甲", .servantID = 9, .initBlood = 800, .curBlood = 800, .maxBlood = 800}, {}));
    EXPECT_TRUE(left.isAmbush);
    // The snapshot carries no plan. The role recognises the ambush because user 1 returns with
    // servant 9 in place of 1, and answers with ambushPlan so that the text can name the plan.
    EXPECT_EQ(left.planID(), ambushPlan);
    EXPECT_EQ(narrationText(left, Phase::preFight, names),
              "【青龍】甲\n使用計1錦囊，派出 " + ServantModel::getName(9) + "繼續戰斗，戰斗力：800");
    // A plan id the table does not know acts as no plan: no badge, no words of a plan.
    right.init({.userID = 3,
                .nickName = "丙",
                .positionID = 4,
                .servantID = 3,
                .plan = {.planID = 12},
                .initBlood = 70,
                .curBlood = 70,
                .maxBlood = 70},
               {});
    EXPECT_EQ(right.planID(), 0);
    EXPECT_EQ(narrationText(right, Phase::enter, names),
              "【白虎】成員 丙派遣 " + ServantModel::getName(3) + "出戰，戰斗力：70");
    // The loser's line comes first and the winner's second, whichever side they are on.
    EXPECT_EQ(narrationEndTexts(false, names)[0], "聯盟【青龍】再無可上場門客！遺憾告敗！");
    EXPECT_EQ(narrationEndTexts(false, names)[1], "聯盟【白虎】所向披靡，取得本次盟戰勝利！");
}

}  // namespace
}  // namespace tavorin::allianceFight

namespace tavorin::allianceFight {
namespace {

TEST_F(Playback, TheNarrationBringsEachNewRowWhollyIntoSight) {
    Scene& screen = openEmptyScreen();
    const PlanConfig config = plans(5);
    AllianceFightRole role(1, false, screen, config);
    const auto list = screen.add(createNarrationList({"青龍", "白虎"}, {800, 900}), {375, 1173});
    // The part of a row that shows, against the whole row.
    const auto shownShare = [](const std::string& text) {
        // Compares the visible part of the row with its full height: 1 means wholly in sight, a
        // fraction means cut off by the list's edge, and 0 means that no such text was found.
        const auto seen = rig::find({rig::Target::Kind::text, text});
        return seen ? seen->bounds.height() / seen->node->height() : 0;
    };
    for (int k = 1; k <= 8; ++k) {
        role.init({.userID = k, .nickName = "將" + std::to_string(k), .servantID = 1}, {});
        // The role has won nothing since its init, so the over phase yields the farewell of a
        // beaten fighter, which the next check looks for.
        list->addRow(role, Phase::over, NarrationList::Mode::scrolled);
        wait(400ms);
        EXPECT_DOUBLE_EQ(shownShare("【青龍】將" + std::to_string(k) + "遺憾退場！"), 1) << "row " << k;
    }
    // The 1 names the losing side, here the left.
    list->addEnd(1, NarrationList::Mode::scrolled);
    wait(400ms);
    // The eight rows before take the numbers 3 to 10, after two opening lines.
    const std::string ends[] = {"11. 聯盟【青龍】再無可上場門客！遺憾告敗！",
                                "12. 聯盟【白虎】所向披靡，取得本次盟戰勝利！"};
    EXPECT_DOUBLE_EQ(shownShare(ends[0]), 1);
    EXPECT_DOUBLE_EQ(shownShare(ends[1]), 1);
    // The two closing lines stand 40 apart.
    const auto first = rig::find({rig::Target::Kind::text, ends[0]});
    const auto second = rig::find({rig::Target::Kind::text, ends[1]});
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(second->bounds.top - first->bounds.top, 40, 0.5);
}

TEST_F(Playback, AFighterWithoutValueShowsAnEmptyBar) {
    // The share of the main bar that shows, from its mask.
    const auto shown = [this] {
        const Ref<Node> bar = picture("assets/image/progress/progress9.png");
        // The mask's x counts from the bar's anchor, so the anchor's offset is added before
        // dividing. With a width of 200 and an anchor of 0.5, x = -100 gives 0 and x = 100 gives
        // 1. The -1 for a missing bar fails both checks.
        return bar ? (bar->mask()->x + bar->anchor().x * bar->width()) / bar->width() : -1;
    };
    Scene& screen = openEmptyScreen();
    // Neither a current nor a maximum value is set, so the share would be zero divided by zero;
    // the bar has to come out empty.
    const auto figure = screen.add(make<FighterFigure>(FighterSnapshot{.servantID = 1}, 1), screen::center);
    wait(100ms);
    EXPECT_EQ(shown(), 0);
    // Both figures use the same bar picture, so the first must go or the lookup could return its
    // bar again.
    figure->remove();
    screen.add(make<FighterFigure>(FighterSnapshot{.servantID = 1, .initBlood = 50, .curBlood = 50, .maxBlood = 50}, 1),
               screen::center);
    wait(100ms);
    EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace tavorin::allianceFight

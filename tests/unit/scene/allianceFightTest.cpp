/*
 * Checks the pure fight calculation, without a client or a screen: teams go into
 * calculateFightStream, and the duels, the winner and the damage ranks come out. The plan table
 * from rules has fixed percentages, so each expected value can be worked out by hand. Most tests
 * compare the pairs from duelValues, which show both sides as they enter a duel, after bonuses,
 * weakening and the tie point. What a winner carries on is therefore seen only in the next pair.
 */
#include <gtest/gtest.h>

#include "scene/map/allianceFight/fightSimulation.h"

namespace tavorin::allianceFight {
namespace {

/// The plans as the fights below were worked out with.
FightRules rules(double weaken = -20, double streakExtra = 5) {
    // Every plan gets a row, and only those with an effect are replaced, at index id less one.
    // Types 1 and 2 differ in use: the first holds a percentage, the second a number of extra
    // wins.
    std::vector<PlanRow> rows;
    for (int id = 1; id <= planCount; ++id) rows.push_back({.planID = id});
    rows[1] = {.planID = 2, .planType = 1, .value = 10};
    rows[2] = {.planID = 3, .planType = 1, .value = 15};
    rows[3] = {.planID = 4, .planType = 1, .value = weaken};
    rows[6] = {.planID = 7, .planType = 1, .value = 30};
    rows[7] = {.planID = 8, .planType = 2, .value = streakExtra};
    return {.planConfig = buildPlanConfig(rows),
            .bonus = [](int lv, int position) { return lv == 3 && position == 1 ? 20.0 : 0.0; }};
}

JoinRow fighter(Amount userID, Amount value, PlanSlot plan = {}, int position = 4) {
    return {.userID = userID,
            .position = position,
            .nickName = "p" + std::to_string(userID),
            .servantID = static_cast<int>(userID),
            .fightValue = value,
            .plan = plan};
}

Teams teams(std::vector<JoinRow> left, std::vector<JoinRow> right, int leftLV = 1) {
    return {TeamRecord{.allianceID = 1, .allianceLV = leftLV, .fighters = std::move(left)},
            TeamRecord{.allianceID = 2, .allianceLV = 1, .fighters = std::move(right)}};
}

std::vector<std::pair<Amount, Amount>> duelValues(const FightOutcome& outcome) {
    std::vector<std::pair<Amount, Amount>> values;
    values.reserve(outcome.tFightStream.size());
    // Takes the current value and not the initial one, because weakening and carried losses show
    // only there.
    for (const Duel& duel : outcome.tFightStream) values.emplace_back(duel[0].curBlood, duel[1].curBlood);
    return values;
}

using Values = std::vector<std::pair<Amount, Amount>>;

TEST(AllianceFight, TiesGoToTheSmallerTotalElseToTheRight) {
    const FightOutcome even = calculateFightStream(teams({fighter(1, 100)}, {fighter(2, 100)}), rules());
    // The totals are equal as well, so the point goes to the right: 101 against 100, and the right
    // wins with 1 left.
    EXPECT_EQ(duelValues(even), (Values{{100, 101}}));
    EXPECT_FALSE(even.isLeftWin);

    // The left total is smaller: its fighter gets the point, keeps 1 and then loses to the second.
    const FightOutcome smaller =
        calculateFightStream(teams({fighter(1, 100)}, {fighter(2, 100), fighter(3, 50)}), rules());
    EXPECT_EQ(duelValues(smaller), (Values{{101, 100}, {1, 50}}));
    EXPECT_FALSE(smaller.isLeftWin);
}

TEST(AllianceFight, EntryBonusesAreTakenFromTheRawValue) {
    const FightOutcome outcome =
        calculateFightStream(teams({fighter(1, 600, {.planID = 3}, 1)}, {fighter(2, 10)}, /*leftLV=*/3), rules());
    const FighterSnapshot& left = outcome.tFightStream.at(0)[0];
    EXPECT_EQ(left.initBlood, 600);
    // Both bonuses are taken from 600: 15% is 90 and 20% is 120, which gives 810. Applied one
    // after the other they would give 828.
    EXPECT_EQ(left.curBlood, 810);
    EXPECT_EQ(left.maxBlood, 810);
    EXPECT_TRUE(outcome.isLeftWin);
}

TEST(AllianceFight, WeakeningActsOnceAtTheFightersFirstDuelAndFloorsDownwards) {
    // Only at the first duel: the second enemy comes in whole.
    const FightOutcome once = calculateFightStream(
        teams({fighter(1, 500, {.planID = weakenPlan})}, {fighter(2, 100), fighter(3, 300)}), rules());
    // The 100 enters as 80 and costs the left 80 of its 500. The next enemy keeps its 300;
    // weakened again it would be 240.
    EXPECT_EQ(duelValues(once), (Values{{500, 80}, {420, 300}}));
    EXPECT_TRUE(once.isLeftWin);

    // A newcomer with the plan weakens a continuing winner by its raw value; the tie then goes right.
    const FightOutcome newcomer = calculateFightStream(
        teams({fighter(1, 500)}, {fighter(2, 100), fighter(3, 300, {.planID = weakenPlan})}), rules());
    // After the first duel the left has 400. It loses 20% of its raw 500, which leaves 300,
    // whereas 20% of the current value would leave 320. The right's total of 400 is below 500, so
    // the tie point makes it 301.
    EXPECT_EQ(duelValues(newcomer), (Values{{500, 100}, {300, 301}}));
    EXPECT_FALSE(newcomer.isLeftWin);

    // 33 less 20% is 26.4, floored to 26; a whole loss leaves 1.
    const FightOutcome floored =
        calculateFightStream(teams({fighter(1, 10, {.planID = weakenPlan})}, {fighter(2, 33)}), rules());
    EXPECT_EQ(duelValues(floored).at(0).second, 26);
    const FightOutcome atLeastOne =
        calculateFightStream(teams({fighter(1, 10, {.planID = weakenPlan})}, {fighter(2, 30)}), rules(-100));
    // Taking 100% from 30 would leave nothing, but a fighter enters with at least 1 and is then
    // beaten in a normal duel.
    EXPECT_EQ(duelValues(atLeastOne), (Values{{10, 1}}));
    EXPECT_TRUE(atLeastOne.isLeftWin);
}

TEST(AllianceFight, ALastStandLeavesAfterItsFirstWin) {
    const FightOutcome outcome = calculateFightStream(
        teams({fighter(1, 100, {.planID = lastStandPlan}), fighter(2, 50)}, {fighter(3, 60), fighter(4, 200)}),
        rules());
    // The plan raises 100 to 130. After beating 60 the fighter would still hold 70, yet it leaves,
    // and the 50 behind it faces the 200.
    EXPECT_EQ(duelValues(outcome), (Values{{130, 60}, {50, 200}}));
    EXPECT_EQ(outcome.tFightStream[1][0].userID, 2);
    EXPECT_FALSE(outcome.isLeftWin);
}

TEST(AllianceFight, TheAmbushTakesOverAfterALossOrAtTheLimit) {
    const PlanSlot ambush{.planID = ambushPlan, .ambushServantID = 77, .ambushValue = 500};
    const FightOutcome afterLoss =
        calculateFightStream(teams({fighter(1, 100, ambush)}, {fighter(3, 300), fighter(4, 200)}), rules());
    // The first loss leaves the enemy 200. The ambush enters with its own 500, keeps 300 and beats
    // the last 200 as well.
    EXPECT_EQ(duelValues(afterLoss), (Values{{100, 300}, {500, 200}, {300, 200}}));
    const FighterSnapshot& comesIn = afterLoss.tFightStream[1][0];
    EXPECT_EQ(comesIn.servantID, 77);
    // The ambush comes in without a plan, so it cannot call up another one when it leaves in turn.
    EXPECT_EQ(comesIn.plan.planID, 0);
    EXPECT_EQ(comesIn.maxBlood, 500);
    EXPECT_TRUE(afterLoss.isLeftWin);
    // The player and its ambush share one entry.
    ASSERT_EQ(afterLoss.tHurtRank[0].size(), 1U);
    EXPECT_EQ(afterLoss.tHurtRank[0][0].killNum, 2);
    // The lost duel counts too: 100 dealt before falling, then 200 in each of the two wins.
    EXPECT_EQ(afterLoss.tHurtRank[0][0].totalHurt, 100 + 200 + 200);

    std::vector<JoinRow> six;
    six.reserve(6);
    for (int k = 0; k < 6; ++k) six.push_back(fighter(10 + k, 10));
    const PlanSlot small{.planID = ambushPlan, .ambushServantID = 77, .ambushValue = 50};
    const FightOutcome atLimit = calculateFightStream(teams({fighter(1, 1000, small)}, six), rules());
    ASSERT_EQ(atLimit.tFightStream.size(), 6U);
    // Five wins bring the first servant to its limit with 950 left. That remainder is not passed
    // on: the sixth enemy meets servant 77 with the ambush's own 50.
    EXPECT_EQ(atLimit.tFightStream[4][0].servantID, 1);
    EXPECT_EQ(atLimit.tFightStream[5][0].servantID, 77);
    EXPECT_EQ(atLimit.tFightStream[5][0].curBlood, 50);
    EXPECT_TRUE(atLimit.isLeftWin);
}

TEST(AllianceFight, TheStreakLimitDecidesWhoRunsOut) {
    // One fighter too strong to be beaten stands alone on the left, so only its streak limit can
    // end the fight early.
    const auto fightAgainst = [](int count, PlanSlot plan) {
        std::vector<JoinRow> right;
        right.reserve(count);
        for (int k = 0; k < count; ++k) right.push_back(fighter(10 + k, 10));
        return calculateFightStream(teams({fighter(1, 10000, plan)}, right), rules());
    };
    const struct {
        int enemies;
        int plan;
        std::size_t duels;
        bool isLeftWin;
    } cases[] = {
        {12, 0, 5, false},            // leaves at 5 while the right still has fighters
        {12, streakPlan, 10, false},  // the plan's limit is 10
        {10, streakPlan, 10, true},   // the winner leaves as the last enemy falls: the winner's side wins
        {5, 0, 5, true},
        {12, 12, 5, false},  // an unknown plan acts as none
    };
    for (const auto& c : cases) {
        const FightOutcome outcome = fightAgainst(c.enemies, {.planID = c.plan});
        // The number of duels equals the wins allowed, or the number of enemies if that is
        // smaller. With 12 enemies the left runs out of fighters and loses despite never losing a
        // duel.
        EXPECT_EQ(outcome.tFightStream.size(), c.duels) << c.enemies << " " << c.plan;
        EXPECT_EQ(outcome.isLeftWin, c.isLeftWin) << c.enemies << " " << c.plan;
    }
    // The plan's extra is added to the basic 5: 5 + 5 gives 10, and 5 + 2 gives 7.
    EXPECT_EQ(streakLimit(rules().planConfig, streakPlan), 10);
    EXPECT_EQ(streakLimit(rules(-20, 2).planConfig, streakPlan), 7);
}

TEST(AllianceFight, TheHurtRankFillsOnlyTheShorterListAndKeepsSidesApart) {
    const FightOutcome outcome =
        calculateFightStream(teams({fighter(1, 1300), fighter(2, 5), fighter(3, 5), fighter(4, 5)},
                                   {fighter(1, 500), fighter(6, 400), fighter(7, 300)}),
                             rules());
    EXPECT_TRUE(outcome.isLeftWin);
    const auto& [left, right] = outcome.tHurtRank;
    // Only player 1 fought on the left, against three on the right. The shorter left list is
    // filled up with its three idle fighters, who get zero damage.
    ASSERT_EQ(left.size(), 4U);
    EXPECT_EQ(left[0].userID, 1);
    EXPECT_EQ(left[0].killNum, 3);
    // The three defeated enemies held 500, 400 and 300, together 1200, and the left's 1300
    // outlasts them by 100.
    EXPECT_EQ(left[0].totalHurt, 1200);
    for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(left[k].totalHurt, 0);
    ASSERT_EQ(right.size(), 3U);
    // The right's player 1 is not the left's player 1.
    EXPECT_EQ(right[0].userID, 1);
    // The side is kept in the entry itself, because the user number alone does not identify a
    // fighter across both lists.
    EXPECT_EQ(right[0].iType, 2);
    EXPECT_EQ(right[0].totalHurt, 500);
    EXPECT_EQ(right[1].totalHurt, 400);
    EXPECT_EQ(right[2].totalHurt, 300);
}

TEST(AllianceFight, TheLeavingRulesAreShared) {
    // The arguments are the plan, the wins in a row and the limit. Reaching the limit is enough to
    // leave, an ambush replaces the fighter instead of the next row, and a last stand leaves after
    // one win whatever the limit.
    EXPECT_EQ(afterWin(0, 4, 5), Leaving::stays);
    EXPECT_EQ(afterWin(0, 5, 5), Leaving::nextRow);
    EXPECT_EQ(afterWin(ambushPlan, 5, 5), Leaving::ambush);
    EXPECT_EQ(afterWin(lastStandPlan, 1, 5), Leaving::nextRow);
    EXPECT_EQ(afterLoss(ambushPlan), Leaving::ambush);
    // A plan id without a rule of its own behaves like no plan: the next row comes in.
    EXPECT_EQ(afterLoss(9), Leaving::nextRow);
}

TEST(AllianceFight, MissingPlanRowsLeaveNoEffect) {
    // Only one row is given, yet the other entries can be read: no percentage, the basic limit of
    // 5 wins, and a sprite name that does not depend on the row.
    const PlanConfig config = buildPlanConfig({{.planID = 1}});
    EXPECT_EQ(config[2].value, 0);
    EXPECT_EQ(config[8].winNum, 5);
    EXPECT_EQ(config[7].spriteName, "status_fire");
}

}  // namespace
}  // namespace tavorin::allianceFight

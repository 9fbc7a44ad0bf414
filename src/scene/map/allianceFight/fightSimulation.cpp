/*
 * Plays a fight between two teams to its end, recording each duel and the damage dealt. A cursor
 * per side holds its current fighter, built from a row with its bonuses added. Each round applies
 * the pre-duel plans, breaks a tie, stores both snapshots, then takes the loser's value off the
 * winner. The leave rules decide for each side who fights next, and the damage lists are ranked
 * once a side has no fighter left.
 */
#include "scene/map/allianceFight/fightSimulation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tavorin::allianceFight {
namespace {

// Rounds down, so a negative percentage moves away from zero: 1005 at 10 gives 100, at -10 it
// gives -101.
Amount percentOf(Amount raw, double percent) {
    return static_cast<Amount>(std::floor(static_cast<double>(raw) * percent / 100));
}

/// The cursor of one side through its team.
class FightSide {
public:
    FightSide(int side, const TeamRecord& team, const FightRules& rules)
        : iType(side), positionData(team), rules_(rules) {}

    bool initRoleModel() {
        // index counts from 1. Past the last row the old fighter stays in place and false tells
        // the caller that the side has run out.
        if (index < 1 || index > static_cast<int>(positionData.fighters.size())) return false;
        const JoinRow& row = positionData.fighters[index - 1];
        fighter = {.userID = row.userID,
                   .nickName = row.nickName,
                   .allianceLV = positionData.allianceLV,
                   .positionID = row.position,
                   .servantID = row.servantID,
                   .plan = row.plan,
                   .initBlood = row.fightValue,
                   .curBlood = row.fightValue,
                   .maxBlood = row.fightValue};
        comboNum = 0;
        maxComboNum = 0;
        // Both additions are percentages of initBlood, so they sum instead of compounding: 1000
        // with 10 and then 20 becomes 1100, then 1300.
        generalAllianceAdd();
        generalPlanAdd();
        return true;
    }

    // The servant and value must be read before the plan is reset. userID is kept, so the ambush's
    // damage counts for the same player, and no position or plan bonus is added.
    void initAssumble() {
        fighter.servantID = fighter.plan.ambushServantID;
        fighter.initBlood = fighter.curBlood = fighter.maxBlood = fighter.plan.ambushValue;
        fighter.plan = {};
        comboNum = 0;
        maxComboNum = defaultWinNum;
    }

    void beforeFightPlan(FightSide& enemy) {
        // A fighter that stays after a win has a streak above 0, so its plan acts only before its
        // first duel.
        if (comboNum != 0) return;
        const int plan = planID();
        if (plan == weakenPlan) {
            FighterSnapshot& other = enemy.fighter;
            // The change is a share of initBlood, not of what is left. With -20, an enemy that
            // began at 1000 and has 150 left would drop to -50 and is held at 1.
            other.curBlood += static_cast<Amount>(
                std::floor(static_cast<double>(other.initBlood) * (rules_.planConfig[weakenPlan].value / 100)));
            if (other.curBlood <= 0) other.curBlood = 1;
        }
        maxComboNum = streakLimit(rules_.planConfig, plan);
    }

    bool toNext() {
        ++index;
        return initRoleModel();
    }

    /// Moves on after the fighter's duel; false when the side has run out.
    bool leave(Leaving how) {
        if (how == Leaving::ambush) {
            initAssumble();
            return true;
        }
        return how == Leaving::stays || toNext();
    }

    int planID() const { return knownPlan(fighter.plan.planID); }

    int iType;
    int index = 1;
    FighterSnapshot fighter;
    int comboNum = 0;
    int maxComboNum = 0;
    const TeamRecord& positionData;

private:
    void generalAllianceAdd() {
        const double bonus = rules_.bonus ? rules_.bonus(positionData.allianceLV, fighter.positionID) : 0;
        fighter.curBlood += percentOf(fighter.initBlood, bonus);
        fighter.maxBlood = fighter.curBlood;
    }

    void generalPlanAdd() {
        const int plan = planID();
        if (plan != 2 && plan != 3 && plan != lastStandPlan) return;
        fighter.curBlood += percentOf(fighter.initBlood, rules_.planConfig[plan].value);
        fighter.maxBlood = fighter.curBlood;
    }

    const FightRules& rules_;
};

/// The hurt entries, one per player of a side, in the order they first fought.
class HurtBook {
public:
    HurtEntry& entryOf(const FightSide& side) {
        const auto key = std::pair(side.iType, side.fighter.userID);
        if (const auto found = index_.find(key); found != index_.end()) return entries_[found->second];
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(
            HurtEntry{.name = side.fighter.nickName, .iType = side.iType, .userID = side.fighter.userID});
    }

    std::array<std::vector<HurtEntry>, 2> rank(const Teams& teams) const {
        std::array<std::vector<HurtEntry>, 2> lists;
        for (const HurtEntry& entry : entries_) lists[entry.iType - 1].push_back(entry);
        // Only the shorter list is filled up with the rows of its team that did not fight.
        const int shorter = lists[0].size() < lists[1].size() ? 0 : lists[1].size() < lists[0].size() ? 1 : -1;
        if (shorter >= 0) {
            const std::vector<JoinRow>& rows = teams[shorter].fighters;
            // Players are entered in row order, so the count already listed is the index of the
            // first row that did not fight: with 2 of 5 listed, rows[2] to rows[4] follow with
            // zero damage. This relies on each row having its own userID.
            for (std::size_t k = lists[shorter].size(); k < rows.size(); ++k) {
                lists[shorter].push_back({.name = rows[k].nickName, .iType = shorter + 1, .userID = rows[k].userID});
            }
        }
        for (auto& list : lists) {
            std::ranges::stable_sort(list, [](const HurtEntry& a, const HurtEntry& b) {
                return a.totalHurt > b.totalHurt || (a.totalHurt == b.totalHurt && a.killNum > b.killNum);
            });
        }
        return lists;
    }

private:
    std::map<std::pair<int, Amount>, std::size_t> index_;
    std::vector<HurtEntry> entries_;
};

}  // namespace

int streakLimit(const PlanConfig& config, int planID) {
    return knownPlan(planID) == streakPlan ? config[streakPlan].winNum : defaultWinNum;
}

Leaving afterWin(int planID, int comboNum, int maxComboNum) {
    const int plan = knownPlan(planID);
    // Reaching the limit is enough: with a limit of 3, the third win ends the stay. A last-stand
    // fighter leaves even below the limit.
    if (comboNum >= maxComboNum) return plan == ambushPlan ? Leaving::ambush : Leaving::nextRow;
    return plan == lastStandPlan ? Leaving::nextRow : Leaving::stays;
}

Leaving afterLoss(int planID) {
    return knownPlan(planID) == ambushPlan ? Leaving::ambush : Leaving::nextRow;
}

FightOutcome calculateFightStream(const Teams& teams, const FightRules& rules) {
    const Amount leftTotal = teams[0].totalFightValue();
    const Amount rightTotal = teams[1].totalFightValue();
    FightSide left(1, teams[0], rules);
    FightSide right(2, teams[1], rules);
    FightOutcome outcome;
    if (!left.initRoleModel() || !right.initRoleModel()) return outcome;
    HurtBook hurt;
    while (true) {
        left.beforeFightPlan(right);
        right.beforeFightPlan(left);
        // A tie would leave no winner, so 1 is added for the team with the smaller total, or for
        // the right one if the totals are equal too.
        if (left.fighter.curBlood == right.fighter.curBlood) {
            (leftTotal < rightTotal ? left : right).fighter.curBlood += 1;
        }
        // Entering both now means the later lookups add nothing, so winnerEntry is not invalidated
        // by a growing vector.
        hurt.entryOf(left);
        hurt.entryOf(right);
        outcome.tFightStream.push_back({left.fighter, right.fighter});

        FightSide& winner = left.fighter.curBlood > right.fighter.curBlood ? left : right;
        FightSide& loser = &winner == &left ? right : left;
        const Amount dealt = loser.fighter.curBlood;
        winner.fighter.curBlood -= dealt;
        HurtEntry& winnerEntry = hurt.entryOf(winner);
        winnerEntry.killNum += 1;
        // Both fighters are credited with the loser's value: 500 against 300 adds 300 to each and
        // leaves the winner 200.
        winnerEntry.totalHurt += dealt;
        hurt.entryOf(loser).totalHurt += dealt;

        winner.comboNum += 1;
        const bool winnerGoesOn = winner.leave(afterWin(winner.planID(), winner.comboNum, winner.maxComboNum));
        const bool loserGoesOn = loser.leave(afterLoss(loser.planID()));
        if (winnerGoesOn && loserGoesOn) continue;
        // If both sides run out in the same duel, its winner takes the fight. If only the winner's
        // side runs out, the loser's side takes it.
        const FightSide& victor = !winnerGoesOn && loserGoesOn ? loser : winner;
        outcome.isLeftWin = victor.iType == 1;
        break;
    }
    outcome.tHurtRank = hurt.rank(teams);
    return outcome;
}

}  // namespace tavorin::allianceFight

#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scene/map/allianceFight/fightRecords.h"

namespace tavorin::allianceFight {

/// A fighter as it goes into a duel.
struct FighterSnapshot {
    Amount userID = 0;
    std::string nickName;
    int allianceLV = 0;
    int positionID = 0;
    int servantID = 0;
    PlanSlot plan;
    Amount initBlood = 0;
    Amount curBlood = 0;
    Amount maxBlood = 0;
};

/// One duel: the left and the right fighter.
using Duel = std::array<FighterSnapshot, 2>;

struct HurtEntry {
    std::string name;
    int killNum = 0;
    Amount totalHurt = 0;
    int iType = 1;  ///< The side: 1 left, 2 right.
    Amount userID = 0;
};

struct FightOutcome {
    std::vector<Duel> tFightStream;
    std::array<std::vector<HurtEntry>, 2> tHurtRank;  ///< Left, right; most hurt first.
    bool isLeftWin = false;
};

/// The position bonus in percent, by alliance level and position.
using PositionBonus = std::function<double(int allianceLV, int position)>;

struct FightRules {
    PlanConfig planConfig;
    PositionBonus bonus;
};

// The streak and leave rules, which the playback follows as well.

/// The streak limit of a fighter with that plan.
int streakLimit(const PlanConfig& config, int planID);
enum class Leaving { stays, nextRow, ambush };
/// What a fighter does after winning its `comboNum`-th duel in a row.
Leaving afterWin(int planID, int comboNum, int maxComboNum);
/// What a fighter does after losing.
Leaving afterLoss(int planID);

/// Fights the two teams out, duel by duel. Both must hold at least one fighter.
FightOutcome calculateFightStream(const Teams& teams, const FightRules& rules);

}  // namespace tavorin::allianceFight

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/awardTuple.h"
#include "engine/core/json.h"

namespace tavorin::allianceFight {

/// The plan spent on a dispatched servant.
struct PlanSlot {
    int planID = 0;  ///< 0 for none.
    int ambushServantID = 0;
    Amount ambushValue = 0;

    static PlanSlot parse(const Json& row);
};

/// One dispatched servant: a member's row in the join list or in a team.
struct JoinRow {
    Amount userID = 0;
    int position = 0;  ///< 1 leader, 2 deputy, 3 elite, 4 member.
    std::string nickName;
    int servantID = 0;
    Amount fightValue = 0;
    PlanSlot plan;

    static JoinRow parse(const Json& row);
};

/// An alliance id that stands for no opponent.
constexpr int noOpponent = -999;

/// One side of a fight.
struct TeamRecord {
    int areaType = 0;
    int allianceID = noOpponent;
    std::string allianceName;
    int allianceLV = 0;
    std::vector<JoinRow> fighters;  ///< In fighting order.
    Json leader;                    ///< The leader's figure, for the team panels.

    /// An empty record is no opponent.
    static TeamRecord parse(const Json& row);
    Amount totalFightValue() const;
};

using Teams = std::array<TeamRecord, 2>;
Teams parseTeams(const Json& list);

/// The plans are numbered 1 to 8; anything else acts as no plan.
constexpr int planCount = 8;
constexpr int ambushPlan = 1;
constexpr int weakenPlan = 4;
constexpr int lastStandPlan = 7;
constexpr int streakPlan = 8;
constexpr int defaultWinNum = 5;
constexpr int knownPlan(int planID) {
    return planID >= 1 && planID <= planCount ? planID : 0;
}

/// A plan as the fight uses it.
struct PlanEntry {
    int planID = 0;
    std::string name;
    double value = 0;  ///< A percentage; non-zero only for plans of type 1.
    int winNum = defaultWinNum;
    int propID = 0;
    std::string spriteName;
};

/// Indexed by plan id; entry 0 is no plan.
using PlanConfig = std::array<PlanEntry, planCount + 1>;

/// A row of the plan table.
struct PlanRow {
    static constexpr std::string_view table = "planDic";
    static PlanRow parse(const Json& record);

    int planID = 0;
    int planType = 0;
    std::string planName;
    std::string name;
    double value = 0;
    int propID = 0;
    int isShow = 0;
};

/// Builds the plan table from the rows of `planDic`, listed with the ids 1 to 8 in order. A missing row leaves its
/// entry without effect.
PlanConfig buildPlanConfig(const std::vector<PlanRow>& rows);

/// A row of the position bonuses: row n is alliance level n, and holds the percent for positions 1 to 4.
struct PositionAdditionRow {
    static constexpr std::string_view table = "positionAdditionDic";
    static PositionAdditionRow parse(const Json& record);

    std::array<double, 4> bonus{};
};

}  // namespace tavorin::allianceFight

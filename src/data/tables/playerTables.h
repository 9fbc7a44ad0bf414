#pragma once

#include <string>
#include <string_view>

#include "data/awardTuple.h"
#include "data/serverData.h"

namespace tavorin {

/// An official rank, by office level.
struct OfficeRow {
    static constexpr std::string_view table = "office";
    static OfficeRow parse(const Json& record);

    int officeLV = 0;
    std::string name;
    Amount exp = 0;           ///< The experience needed to reach this level.
    int unLockServantID = 0;  ///< The servant who comes with it; 0 for none.
    int moneyMaxTimes = 0;
    int foodMaxTimes = 0;
    int soldierMaxTimes = 0;
    int affairsMaxTimes = 0;
    AwardTuple salaryFormat;
    int demonSpanMinutes = 0;
};

/// A VIP level, by level from 0.
struct VipRow {
    static constexpr std::string_view table = "vip";
    static VipRow parse(const Json& record);

    int vipLV = 0;
    Amount minRMB = 0;  ///< The total recharge that reaches this level.
    Amount minGold = 0;
    double childProperty = 0;  ///< Added to the chance of a birth, in per cent.
    int physical = 0;          ///< The most stamina for visits.
    int energy = 0;            ///< The most energy for summoning wives.
    int freeLuck = 0;          ///< Free luck turns a day.
    int vitality = 0;          ///< The most training vitality of a child.
    int miracle = 0;           ///< How often a day each miracle may happen.
    int openSkipPoint = 0;
};

/// By miracle id.
struct MiracleRow {
    static constexpr std::string_view table = "miracle";
    static MiracleRow parse(const Json& record);

    int miracleID = 0;
    std::string name;
    std::string text;  ///< Shown when the miracle happens.
    double multiple = 0;
    std::string explain;  ///< Its effect, where "times" stands for the daily count.
};

/// The cool-down of a production for a player whose brains are above `min`.
struct WarehouseRuleRow {
    static constexpr std::string_view table = "warehouseRuleList";
    static WarehouseRuleRow parse(const Json& record);

    Amount min = 0;
    int seconds = 0;
};

/// A research level of the academy, by level.
struct AcademyLvRow {
    static constexpr std::string_view table = "academyLv";
    static AcademyLvRow parse(const Json& record);

    int academyLv = 0;
    Amount academyExp = 0;  ///< What the research costs.
    Awards rewardFormat;    ///< The first tuple's id is the book that it raises.
};

}  // namespace tavorin

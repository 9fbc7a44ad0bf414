#pragma once

#include <string>
#include <string_view>

#include "data/awardTuple.h"
#include "engine/core/json.h"

namespace tavorin::alliance {

/// A donation to the alliance; its position in the table is its id.
struct BuildRow {
    static constexpr std::string_view table = "allianceBuild";
    static BuildRow parse(const Json& record);

    std::string buildName;
    AwardTuple costFormat;
    Awards rewardFormat;
};

/// The first three donations are paid in gold; the others with a prop.
constexpr int goldDonations = 3;

struct ExchangeRow {
    static constexpr std::string_view table = "allianceExchange";
    static ExchangeRow parse(const Json& record);

    int exchangeID = 0;
    int lv = 0;
    Amount contribution = 0;
    AwardTuple rewardFormat;
    int limitTimes = 0;
};

/// A raid boss; row n is the boss of level n.
struct BossRow {
    static constexpr std::string_view table = "allianceBoss";
    static BossRow parse(const Json& record);

    int bossLV = 0;
    std::string bossName;
    int imageID = 0;
    Amount maxBlood = 0;
    Amount wealth = 0;
    Amount gold = 0;
    Amount contribution = 0;
    Amount exp = 0;
    int openLV = 0;
};

enum class RechargeGoal { amount = 1, payers = 2 };

struct RechargeRow {
    static constexpr std::string_view table = "allianceRecharge";
    static RechargeRow parse(const Json& record);

    int rechargeLevel = 0;
    RechargeGoal rewardType = RechargeGoal::amount;
    Amount rechargeMoney = 0;
    Awards rewardFormat;
};

}  // namespace tavorin::alliance

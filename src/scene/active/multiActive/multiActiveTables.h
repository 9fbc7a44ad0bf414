#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/awardTuple.h"

namespace tavorin::multiActive {

/// One boss event: its pictures, its boss and its texts.
struct PowerfulRow {
    static constexpr std::string_view table = "allpowerful";
    static PowerfulRow parse(const Json& record);

    int activeID = 0;
    std::string activityUrl;
    Amount activityVer = 0;
    Amount maxBlood = 0;
    /// 1 a notice, 2 a score line, each with one "%s"; 3 the hint under the closed box; 4 the end of the day's boss.
    std::vector<std::string> noticeTxt;
    std::string buttionTxt;  ///< The drop button's caption.
    int animation = 1;       ///< How a drop is played: 1, 2 or 3.
};

struct ShopEntry {
    int propID = 0;
    Amount integral = 0;  ///< The points of one drop, which is also the hurt shown on the boss.
    int limitTimes = 0;
    std::optional<AwardTuple> costFormat;  ///< Nothing for a free prop.
    int sceneID = 0;                       ///< 0: bought here; 10 or 24: won on that screen.
};

struct BuyItemRow {
    static constexpr std::string_view table = "buyItem";
    static BuyItemRow parse(const Json& record);

    int activeID = 0;
    std::vector<ShopEntry> buy;
};

struct ExchangeOffer {
    int exchangeID = 0;
    AwardTuple exchangeFormat;
    Amount integral = 0;  ///< The points that it costs.
    int limitTimes = 0;
};

struct ExchangeItemRow {
    static constexpr std::string_view table = "exchangeItem";
    static ExchangeItemRow parse(const Json& record);

    int activeID = 0;
    std::vector<ExchangeOffer> exchange;
};

/// The places from `minRank` to `maxRank` and what they pay. An alliance's tier pays two lists.
struct RankTier {
    int minRank = 0;
    int maxRank = 0;
    std::vector<Awards> rewardFormat;
};

/// The rank tiers of an event: of its players in `onceAward`, of its alliances in `allianceAward`.
template <bool isAlliance>
struct RankAwardRow {
    static constexpr std::string_view table = isAlliance ? "allianceAward" : "onceAward";
    static RankAwardRow parse(const Json& record);

    int activeID = 0;
    std::vector<RankTier> rankDetail;
};

using OnceAwardRow = RankAwardRow<false>;
using AllianceAwardRow = RankAwardRow<true>;

}  // namespace tavorin::multiActive

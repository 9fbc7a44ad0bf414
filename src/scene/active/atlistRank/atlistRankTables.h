#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "data/awardTuple.h"

namespace tavorin::atlistRank {

/// The places from `min` to `max`, both included, and what they pay. A player's tier pays `rewardFormat`; an
/// alliance's pays one list for each rewarded position.
struct SprintTier {
    int min = 0;
    int max = 0;
    Awards rewardFormat;
    std::vector<std::pair<int, Awards>> getAllianceRankreward;  ///< [position, rewardFormat]

    /// What an alliance's tier pays to a position; when the position is listed twice, the last entry counts.
    Awards positionReward(int position) const;
};

/// The tiers of one sprint type, best first: of players in `rankGrowth`, of alliances in `rankGrowth2`.
template <bool isAlliance>
struct SprintAwardRow {
    static constexpr std::string_view table = isAlliance ? "rankGrowth2" : "rankGrowth";
    static SprintAwardRow parse(const Json& record);

    int rankType = 0;
    std::vector<SprintTier> rankDetail;
};

using RankGrowthRow = SprintAwardRow<false>;
using RankGrowth2Row = SprintAwardRow<true>;

}  // namespace tavorin::atlistRank

/*
 * Turns the raw award records of both ranking tables into tiers and answers what one position of
 * an alliance's tier pays. One parser serves both row kinds, and the template flag decides which
 * of a tier's two award fields it fills.
 */
#include "scene/active/atlistRank/atlistRankTables.h"

namespace tavorin::atlistRank {

Awards SprintTier::positionReward(int position) const {
    // Stays empty when the position is not listed.
    Awards found;
    for (const auto& [listed, awards] : getAllianceRankreward) {
        // No early exit: with entries 1, 2 and 1 again, position 1 gets the third entry's awards.
        if (listed == position) found = awards;
    }
    return found;
}

template <bool isAlliance>
SprintAwardRow<isAlliance> SprintAwardRow<isAlliance>::parse(const Json& record) {
    return {.rankType = record.integer("rankType"), .rankDetail = record.each("rankDetail", [](const Json& tier) {
                SprintTier parsed{.min = tier.integer("min"), .max = tier.integer("max")};
                if constexpr (isAlliance) {
                    for (const Json& entry : tier.list("getAllianceRankreward")) {
                        parsed.getAllianceRankreward.emplace_back(entry.integer("position"),
                                                                  parseAwards(entry.list("rewardFormat")));
                    }
                } else {
                    parsed.rewardFormat = parseAwards(tier.list("rewardFormat"));
                }
                return parsed;
            })};
}

// The body of `parse` lives in this source file, so both variants have to be instantiated here for
// other files to link against them.
template struct SprintAwardRow<false>;
template struct SprintAwardRow<true>;

}  // namespace tavorin::atlistRank

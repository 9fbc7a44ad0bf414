/*
 * Builds a row from a record with named fields, turning each entry of its nested reward list into
 * a goal with parsed awards.
 */
#include "data/tables/activeLimit.h"

namespace tavorin {

ActiveLimitRow ActiveLimitRow::parse(const Json& record) {
    return {.acitveType = record.integer("acitveType"),
            .name = record.text("name"),
            .content = record.text("content"),
            .reward = record.each("reward", [](const Json& goal) {
                return Goal{.goal = goal.amount("goal"), .rewardFormat = parseAwards(goal.list("rewardFormat"))};
            })};
}

}  // namespace tavorin

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/awardTuple.h"

namespace tavorin {

/// One goal type of the limited awards: the value measured and its ladder of goals.
struct ActiveLimitRow {
    static constexpr std::string_view table = "activeLimit";
    static ActiveLimitRow parse(const Json& record);

    struct Goal {
        Amount goal = 0;  ///< The progress to reach.
        Awards rewardFormat;
    };

    int acitveType = 0;
    std::string name;     ///< Heads the value column of the progress ranking.
    std::string content;  ///< The condition, shown before the progress.
    std::vector<Goal> reward;
};

}  // namespace tavorin

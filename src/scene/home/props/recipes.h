#pragma once

#include <string_view>

#include "data/awardTuple.h"
#include "tools/timelib.h"

namespace tavorin::bag {

/// A way to make one thing out of others.
struct Recipe {
    static Recipe parse(const Json& record);

    bool isLimited() const { return maxTimes > 0; }
    /// Whether it is timed, and the time is now.
    bool isOpenLimit() const;
    /// Never for a recipe without materials.
    bool isMaterialEnough() const;
    /// How often it has been made; only the limited ones are counted.
    int getHadCompoundTimes() const;
    int timesLeft() const { return std::max(maxTimes, getHadCompoundTimes()) - getHadCompoundTimes(); }
    bool isExhausted() const { return isLimited() && timesLeft() == 0; }
    bool isCanCompound() const { return !isExhausted() && isMaterialEnough(); }

    int mixID = 0;
    int configType = 0;
    Awards materialFormat;
    AwardTuple productFormat;
    int maxTimes = 0;
    bool canTimeout = false;
    GameTime aStart = 0;
    GameTime aEnd = 0;
    int sort = 0;
};

/// The recipes on offer: the area's that are running, then all general ones.
std::vector<Recipe> getCompoundConfig();
bool isHadCanCompound();

}  // namespace tavorin::bag

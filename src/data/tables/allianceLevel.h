#pragma once

#include <string>
#include <string_view>

#include "data/serverData.h"

namespace tavorin {

/// A level of an alliance, by level.
struct AllianceLevelRow {
    static constexpr std::string_view table = "alliance";
    static AllianceLevelRow parse(const Json& record);

    Amount exp = 0;  ///< What it takes to reach this level.
    int maxNum = 0;  ///< The most members.
    int deputyNum = 0;
    int eliteNum = 0;
};

/// "18/20"; the count alone at a level without a row.
std::string getMemberCountText(int memberCount, int allianceLV);

}  // namespace tavorin

#pragma once

#include <string>
#include <vector>

#include "frame/feature.h"

// The two areas of a cross-server contest: the role's and its neighbour, and those of both who hold the entry prop.
namespace tavorin::server {

constexpr int contestEntryProp = 280;

struct Entrant {
    int areaType = 0;
    std::string nickName;
    Amount growth = 0;
    Amount userID = 0;
};

/// The area paired with this one: 21 with 22, 23 with 24.
int contestRivalArea(int areaType);
bool holdsContestProp(const Json& role);
/// The role's own growth in a contest of that type.
Amount contestGrowth(const Call& call, int type);
/// Best first; a tie keeps the order of arrival. The role is among them when it holds the prop.
std::vector<Entrant> contestEntrants(Call& call, int type);
/// [[the role's area, its total], [the other, its total]]
Json contestTotals(Call& call, int type);
/// The contest window of a type, from `activeTime`. Refuses when there is none.
const Json& contestWindow(const Call& call, int type);

}  // namespace tavorin::server

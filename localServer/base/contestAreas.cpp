/*
 * Ranks the entrants of a contest between two paired areas and sums their growth by area. The
 * entrants are computer players of both areas, plus the role if it holds the entry prop. Nothing
 * is stored: each call builds the list afresh, and contestTotals adds up that same list, so
 * ranking and totals agree.
 */
#include "base/contestAreas.h"

#include <algorithm>

#include "base/activityWindows.h"
#include "base/household.h"
#include "base/players.h"
#include "base/yamenWorld.h"

namespace tavorin::server {
namespace {

constexpr int contestFamily = 9;
constexpr int yamenContest = 3;

}  // namespace

/// In the yamen contest, the role's score in the arena between the areas.
Amount contestGrowth(const Call& call, int type) {
    return type == yamenContest ? call.role["areaYamen"].amount("score") : 0;
}

int contestRivalArea(int areaType) {
    // An odd area pairs with the next and an even one with the previous, so applying it twice
    // leads back to the start.
    return areaType % 2 == 1 ? areaType + 1 : areaType - 1;
}

bool holdsContestProp(const Json& role) {
    return role["props"].amount(keyOf(contestEntryProp)) > 0;
}

std::vector<Entrant> contestEntrants(Call& call, int type) {
    std::vector<Entrant> all;
    for (const int areaType : {call.areaType, contestRivalArea(call.areaType)}) {
        const std::vector<Player> players = computerPlayers(areaType);
        // Every other computer-made player holds the prop.
        for (std::size_t index = 0; index < players.size(); index += 2) {
            const Player& player = players[index];
            // The growth follows from the userID alone and stays the same from call to call:
            // userID 200 leaves 6, which gives 6,000.
            all.push_back({areaType, player.nickName, static_cast<Amount>(player.userID % 97) * 1'000, player.userID});
        }
    }
    // Added last, so that the stable sort puts the role behind computer players of equal growth.
    if (holdsContestProp(call.role))
        all.push_back(
            {call.areaType, call.role.text("nickName"), contestGrowth(call, type), call.role.amount("userID")});
    std::ranges::stable_sort(all, std::greater(), &Entrant::growth);
    return all;
}

Json contestTotals(Call& call, int type) {
    Amount own = 0;
    Amount other = 0;
    for (const Entrant& entrant : contestEntrants(call, type))
        (entrant.areaType == call.areaType ? own : other) += entrant.growth;
    return Json::array({Json::array({call.areaType, own}), Json::array({contestRivalArea(call.areaType), other})});
}

const Json& contestWindow(const Call& call, int type) {
    // Does not look at the window's times, so one that is over is found too.
    if (const Json* window = findRow(activityWindowsOf(call, contestFamily), "smallType", type)) return *window;
    throw Refusal("活動不存在");
}

}  // namespace tavorin::server

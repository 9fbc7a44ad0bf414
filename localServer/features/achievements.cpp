/*
 * Lets a player claim the steps of an achievement in order as progress reaches them. The role
 * stores just the number of steps claimed per achievement, and the step on offer is worked out
 * from it, so the list, the claim and the red dot agree without further state.
 */
#include <algorithm>

#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/redDots.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

int stepsClaimed(const Call& call, const Json& achievement) {
    return call.role["achievements"].integer(achievement.integer("achieveID"));
}

Amount progressIn(const Call& call, const Json& achievement) {
    return progressOf(call, achievement.text("measure"));
}

const Json& openStep(const Call& call, const Json& achievement) {
    // With two steps claimed this reads reward[3]; past the last step the result is null, which
    // canClaim takes as nothing left.
    return achievement["reward"][stepsClaimed(call, achievement) + 1];
}

bool canClaim(const Call& call, const Json& achievement) {
    const Json& step = openStep(call, achievement);
    return !step.isNull() && progressIn(call, achievement) >= step.amount("rewardID");
}

Json listAchievements(Call& call) {
    Json info = Json::array();
    for (const Json& each : call.table("achieve").elements())
        info.push(Json::array({each["achieveID"], progressIn(call, each), stepsClaimed(call, each)}));
    return Json::object({{"info", info}});
}

Json claimStep(Call& call) {
    const Json& achievement = call.row("achieve", call.request["achieveID"]);
    // With two claimed only index 3 passes, so neither a repeat of 2 nor a jump to 4 pays out.
    require(call.request.integer("index") == stepsClaimed(call, achievement) + 1, "獎勵已領取");
    require(canClaim(call, achievement), "成就尚未達成");
    // The step is read before the count goes up, since openStep would then point at the one after
    // it.
    const Json awards = give(call, parseAwards(openStep(call, achievement).list("rewardFormat")));
    const Amount claimed = increase(call.role.edit("achievements"), keyOf(achievement.integer("achieveID")));
    return Json::object({{"info", Json::array({progressIn(call, achievement), claimed, awards})}});
}

bool hasClaim(Call& call) {
    return std::ranges::any_of(call.table("achieve").elements(),
                               [&](const Json& each) { return canClaim(call, each); });
}

/// One ladder finished, and a few climbed part of the way.
void giveHistory(Call& call) {
    call.role.set("achievements", Json::object({{"2", 2}, {"3", 2}, {"4", 5}, {"5", 3}}));
}

const Feature achievements({.commands = {{"110100", listAchievements}, {"110101", claimStep}},
                            .tables = {writtenTable("achieve")},
                            .veteran = giveHistory});
const RedDot claimable({RedSlot::achievements, hasClaim});

}  // namespace
}  // namespace tavorin::server

// The daily missions, the activity boxes that they open, and the daily awards of the special funds.

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/redDots.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int veteranFund = 1;

/// Whether today's mission, box or fund of that id has paid out.
bool isTaken(Call& call, const char* kind, int id) {
    // The flags live in the daily record, one map for each kind, keyed by id.
    return daily(call)[kind].flag(id);
}

// Check and mark sit together, so a claim that calls this before `give` cannot pay twice in a day.
void markTaken(Call& call, const char* kind, int id) {
    require(!isTaken(call, kind, id), "獎勵已領取");
    daily(call).edit(kind).set(keyOf(id), 1);
}

bool isComplete(Call& call, const Json& mission) {
    return deedsToday(call, mission.text("deed")) >= mission.amount("goal");
}

// Counts missions whose award was claimed, not those merely complete, so claiming is what brings
// the boxes nearer. The sum is worked out afresh from the flags at each call.
Amount activityPoints(Call& call) {
    Amount points = 0;
    for (const Json& mission : call.table("mission").elements()) {
        if (isTaken(call, "missions", mission.integer("missionID"))) points += mission.amount("acitvePoint");
    }
    return points;
}

Json enter(Call& call) {
    Json missions = Json::array();
    for (const Json& mission : call.table("mission").elements()) {
        const int id = mission.integer("missionID");
        // Capped at the goal: 7 deeds towards a goal of 5 show as 5.
        const Amount progress = std::min(deedsToday(call, mission.text("deed")), mission.amount("goal"));
        missions.push(Json::array({id, progress, isTaken(call, "missions", id) ? 1 : 0}));
    }
    Json funds = Json::array();
    for (const int id : idsOf(call.role["funds"])) {
        const Time end = call.role["funds"].amount(id);
        // A fund drops out at the very moment it ends, which is also when claimFund begins to
        // refuse it.
        if (end > call.now) funds.push(Json::array({id, isTaken(call, "funds", id) ? 1 : 0, end}));
    }
    const Json active = Json::array({activityPoints(call), idsOf(daily(call)["boxes"])});
    return Json::object({{"mission", missions}, {"active", active}, {"haveBuy", funds}});
}

Json claimMission(Call& call) {
    const Json& mission = call.row("mission", call.request["missionID"]);
    // Tested before the mark, so that a claim made too early does not use up the mission.
    require(isComplete(call, mission), "任務尚未完成");
    markTaken(call, "missions", mission.integer("missionID"));
    // The claim is itself a deed, so a mission that counts `dailyMission` moves on with it.
    countDeed(call, "dailyMission");
    const Json awards = give(call, parseAwards(mission.list("rewardFormat")));
    return Json::object({{"info", Json::array({mission["acitvePoint"], awards})}});
}

/// A box holds its first award and one of the others.
Json openBox(Call& call) {
    // The goal doubles as the box's id: the request names the box by it and the claim is flagged
    // under it.
    const Json& box = call.row("missionActive", call.request["goal"]);
    require(activityPoints(call) >= box.amount("goal"), "活躍度不足");
    markTaken(call, "boxes", box.integer("goal"));
    const Json& possible = box["rewardFormat"];
    Awards awards{parseAward(possible[1])};
    // Entries count from 1, so drawing from 2 to the size reaches all but the first. A box with a
    // single entry skips the draw, whose range would be empty.
    if (possible.size() > 1) awards.push_back(parseAward(possible[call.random(2, possible.size())]));
    return Json::object({{"info", give(call, awards)}});
}

Json claimFund(Call& call) {
    const Json& fund = call.row("specialFundsConfig", call.request["founID"]);
    // The end must still lie ahead, so an expired fund is turned away with this message too.
    require(call.role["funds"].amount(fund.integer("founID")) > call.now, "尚未購買該基金");
    markTaken(call, "funds", fund.integer("founID"));
    return Json::object({{"info", give(call, parseAwards(fund.list("rewadFormat")))}});
}

// Repeats the conditions of claimMission and openBox; a change to either has to be made here as
// well, or the red dot disagrees with what can be claimed.
bool hasClaim(Call& call) {
    const auto isMissionDue = [&](const Json& mission) {
        return isComplete(call, mission) && !isTaken(call, "missions", mission.integer("missionID"));
    };
    // The points are summed once, in the capture, rather than again for each box.
    const auto isBoxDue = [&, points = activityPoints(call)](const Json& box) {
        return points >= box.amount("goal") && !isTaken(call, "boxes", box.integer("goal"));
    };
    return std::ranges::any_of(call.table("mission").elements(), isMissionDue) ||
           std::ranges::any_of(call.table("missionActive").elements(), isBoxDue);
}

void grantFund(Call& call) {
    // The term runs from the start of today, so today is its first day: a term of 30 covers today
    // and the 29 days after it.
    const Time term = call.row("specialFundsConfig", veteranFund).amount("foundDay") * day;
    call.role.edit("funds").set(keyOf(veteranFund), startOfDay(call.now) + term);
}

const RedDot claimWaiting({RedSlot::missions, hasClaim});
const Feature dailyMissions({
    .commands = {{"070100", enter}, {"070101", claimMission}, {"070102", openBox}, {"091502", claimFund}},
    .tables = {writtenTable("mission"), writtenTable("missionActive"), writtenTable("specialFundsConfig")},
    .veteran = grantFund,
});

}  // namespace
}  // namespace tavorin::server

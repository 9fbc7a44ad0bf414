// The hubs: what waits for the player, and the chain of main missions.

#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/redDots.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int slotCount = 20;
/// The slots that the city map asks for again, in the order of its reply.
constexpr int mapSlots[] = {2, 5, 8, 9, 10, 14, 15, 16, 17, 18, 19};
/// The veteran's current mission, that of reaching office level 10, is ready to be claimed.
constexpr int veteranMissionsDone = 33;

Json redDots(Call& call) {
    Json slots = Json::Array(slotCount, 0);
    slots.set(static_cast<int>(RedSlot::vipWelfare), Json::array());
    for (const RedDotSource* source : RedDot::all()) {
        const Json value = source->value(call);
        if (value.isArray() || value.asFlag()) slots.set(static_cast<int>(source->slot), value.isArray() ? value : 1);
    }
    return slots;
}

/// Null after the last.
const Json& currentMission(const Call& call) {
    // Not a rule table: the client is told of one mission at a time.
    static const Json missions = writtenTable("mainMissions").rows({});
    return missions[call.role.amount("mainMissionsDone") + 1];
}

bool isReached(const Call& call, const Json& mission) {
    return progressOf(call, mission.text("measure")) >= mission.amount("goal");
}

Json missionRecord(const Call& call) {
    const Json& mission = currentMission(call);
    if (mission.isNull()) return Json::array({1});
    const std::string measure = mission.text("measure");
    return Json::array({0, call.role.amount("mainMissionsDone") + 1, isReached(call, mission) ? 1 : 0, 0,
                        mission["title"], mission["goal"], mission["awards"], mission["jump"], mission["task"],
                        mission.has("highlight") ? mission["highlight"] : Json::array({0, 0}),
                        measure == "officeLV" ? 1 : 0, progressOf(call, measure)});
}

Json enterHome(Call& call) {
    const std::vector<int> newWives = call.role.integers("newWives");
    call.role.erase("newWives");
    for (const int wifeID : newWives) addWife(call, wifeID);
    return Json::object({{"info", redDots(call)}, {"wives", newWives}, {"mission", missionRecord(call)}});
}

Json refreshRedDots(Call& call) {
    const Json slots = redDots(call);
    Json info;
    for (const int slot : mapSlots) info.push(slots[slot]);
    return Json::object({{"info", info}});
}

Json claimMainMission(Call& call) {
    const Json& mission = currentMission(call);
    require(!mission.isNull(), "所有主線任務已完成");
    require(isReached(call, mission), "任務尚未完成");
    give(call, parseAwards(mission.list("awards")));
    increase(call.role, "mainMissionsDone");
    return Json::object({{"mission", missionRecord(call)}});
}

const Feature home({
    .commands = {{"030100", enterHome}, {"030102", refreshRedDots}, {"070200", claimMainMission}},
    .veteran = [](Call& call) { call.role.set("mainMissionsDone", veteranMissionsDone); },
});

}  // namespace
}  // namespace tavorin::server

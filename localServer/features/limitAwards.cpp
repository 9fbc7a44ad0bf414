// The goal ladders of the limited awards. Each goal type counts one deed from the day the role first comes by while its
// window runs; a goal reached is claimed once, until the window is no longer listed. Kept under `limitGoals` by type:
// the window's start, the deed count then and the goals claimed.

#include <ranges>

#include "base/activityWindows.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/players.h"
#include "base/standings.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int goalFamily = 2;
constexpr int listedPlaces = 50;

/// The deed that each goal type counts, by type.
constexpr std::array<std::string_view, 5> measures{"levyMoney", "campaignWave", "affair", "useProp", "levyFood"};

std::optional<std::string_view> measureOf(int type) {
    if (type < 1 || type > static_cast<int>(measures.size())) return {};
    return measures[type - 1];
}

/// Five run now and one is in its claim period, each from the day before yesterday or later; type 6 has no ladder, and
/// the client leaves it out. By the days from the last midnight.
Json goalWindows(const TableSetup& setup) {
    constexpr struct {
        int type;
        int start;
        int end;
    } runs[] = {{1, -1, 5}, {2, -2, 3}, {3, -1, 4}, {4, -3, 0}, {5, -1, 6}, {6, -1, 5}};
    Json windows = Json::array();
    for (const auto& [type, start, end] : runs) {
        windows.push(Json::object({{"smallType", type},
                                   {"iStart", setup.today + (start - 1) * day},
                                   {"aStart", setup.today + start * day},
                                   {"aEnd", setup.today + end * day},
                                   {"iEnd", setup.today + (end + 1) * day}}));
    }
    return windows;
}

/// The open windows of the family, listed or running.
std::vector<const Json*> openWindows(const Call& call) {
    std::vector<const Json*> open;
    for (const Json& window : activityWindowsOf(call, goalFamily).elements()) {
        if (isListed(window, call.now)) open.push_back(&window);
    }
    return open;
}

const Json* openWindow(const Call& call, int type) {
    for (const Json* window : openWindows(call)) {
        if (window->integer("smallType") == type) return window;
    }
    return nullptr;
}

/// The role's state of a window, begun afresh when the window is new to it.
Json& goalState(Json& role, const Json& window) {
    Json& state = role.edit("limitGoals").edit(keyOf(window.integer("smallType")));
    if (state.amount("aStart") != window.amount("aStart")) {
        const auto measure = measureOf(window.integer("smallType"));
        state = Json::object({{"aStart", window.amount("aStart")},
                              {"base", measure ? role["deeds"].amount(*measure) : 0},
                              {"claimed", Json::array()}});
    }
    return state;
}

/// Deeds count only while the window runs: those after `aEnd` are not added.
Amount progressIn(const Json& role, const Json& window) {
    const Json& state = role["limitGoals"][keyOf(window.integer("smallType"))];
    const auto measure = measureOf(window.integer("smallType"));
    if (!measure || state.amount("aStart") != window.amount("aStart")) return 0;
    if (state.has("final")) return state.amount("final");
    return role["deeds"].amount(*measure) - state.amount("base");
}

/// Notes each open window and freezes the progress of a run that has ended.
void touchWindows(Call& call) {
    for (const Json* window : openWindows(call)) {
        Json& state = goalState(call.role, *window);
        if (call.now > window->amount("aEnd") && !state.has("final"))
            state.set("final", progressIn(call.role, *window));
    }
}

Json enter(Call& call) {
    touchWindows(call);
    Json info = Json::array();
    for (const Json* window : openWindows(call)) {
        const Json& state = call.role["limitGoals"][keyOf(window->integer("smallType"))];
        info.push(Json::array({window->integer("smallType"), progressIn(call.role, *window), state["claimed"]}));
    }
    return Json::object({{"info", info}});
}

Json showRank(Call& call) {
    touchWindows(call);
    const int type = call.request.integer("limitType");
    const Json* window = openWindow(call, type);
    require(window != nullptr, "活動已結束");
    std::vector<Standing> standings;
    for (const auto& [account, role] : call.area["roles"].members()) {
        const Amount progress = progressIn(role, *window);
        if (progress > 0) standings.push_back({role.integer("userID"), role.text("nickName"), progress});
    }
    sortStandings(standings);
    const Json place = placeJson(placeOf(standings, call.role.integer("userID")));
    return Json::object({{"rank", standingRows(standings, listedPlaces)}, {"info", Json::array({place})}});
}

Json claim(Call& call) {
    touchWindows(call);
    const int type = call.request.integer("limitType");
    const Amount goal = call.request.amount("goal");
    const Json* window = openWindow(call, type);
    require(window != nullptr, "活動已結束");
    const Json* row = findRow(call.table("activeLimit"), "acitveType", type);
    require(row != nullptr, "活動已結束");
    const Json* tier = nullptr;
    for (const Json& each : (*row)["reward"].elements()) {
        if (each.amount("goal") == goal) tier = &each;
    }
    require(tier != nullptr, "沒有這個目標");
    Json& state = goalState(call.role, *window);
    const bool isClaimed =
        std::ranges::any_of(state["claimed"].elements(), [goal](const Json& each) { return each.asAmount() == goal; });
    require(!isClaimed, "獎勵已領取");
    require(progressIn(call.role, *window) >= goal, "尚未達成領取條件");
    state.edit("claimed").push(goal);
    return Json::object({{"reward", give(call, parseAwards((*tier)["rewardFormat"].elements()))}});
}

const ActivityWindows windows({.family = goalFamily, .windows = goalWindows});
const Feature feature({.commands = {{"090500", enter}, {"090501", showRank}, {"090502", claim}},
                       .tables = {writtenTable("activeLimit")},
                       .newRole = touchWindows,
                       .newDay = touchWindows});

}  // namespace
}  // namespace tavorin::server

#include <string>

#include "base/activityWindows.h"
#include "base/awards.h"
#include "base/keptByRole.h"
#include "base/players.h"
#include "base/standings.h"
#include "base/writtenTables.h"
#include "features/allianceWorld.h"

// The ranking sprints: while a sprint runs, the area's roles (in sprint 5 their alliances) are ranked by how much one
// value grew or was spent since they first came by; once the run ends the standings are tallied for good, and after
// the tally each role within the prize line claims its tier's award once.
namespace tavorin::server {
namespace {

using alliance::allianceIDOf;
using alliance::seedAlliances;

constexpr int sprintFamily = 1;
constexpr int allianceSprint = 5;
constexpr int stageSprint = 10;
constexpr int listedPlaces = 50;

struct Sprint {
    int type = 0;
    const Json& window;

    Time aStart() const { return window.amount("aStart"); }
    Time aEnd() const { return window.amount("aEnd"); }
    Time claimStart() const { return aEnd() + window.amount("computeTime"); }
    Time iEnd() const { return window.amount("iEnd"); }
    std::string key() const { return std::to_string(type) + "@" + std::to_string(aStart()); }
};

Sprint sprintOf(Call& call) {
    const int type = call.request.integer("rankType");
    const Json* window = findRow(activityWindowsOf(call, sprintFamily), "smallType", type);
    require(window && isListed(*window, call.now), "活動尚未開啟！");
    return {type, *window};
}

/// The area's alliances exist before anyone has looked at them.
const Json* allianceOf(Call& call, int allianceID) {
    seedAlliances(call);
    return allianceID ? findRow(call.area["alliances"], "allianceID", allianceID) : nullptr;
}

/// The value that a sprint measures, now. Type 10 ranks the stage reached itself rather than a growth.
Amount measure(const Call& call, const Json& role, int type) {
    switch (type) {
        case 1: return roleAttributes(call, role).total();
        case 2: return totalFavor(role);
        case 3: return role["yamen"].amount("score");
        case 4: return role["deeds"].amount("campaignWave") + role["deeds"].amount("campaignBoss");
        case 6: return role.amount("feastScore");
        case 7: return role["spent"].amount("money");
        case 8: return role["spent"].amount("food");
        case 9: return role["spent"].amount("soldier");
        case stageSprint: return Json(mapPositionOf(role).pointID()).asAmount();
        default: return 0;
    }
}

/// A role as a sprint of its type measures it now.
struct Measured {
    int userID = 0;
    std::string nickName;
    Amount value = 0;
};

/// What `measure` gave a role, by the sprint's type.
Measured measuredOf(const Call& call, int type, const std::string& account, const Json& role) {
    static KeptByRole<Measured, int> kept;
    return kept.get(call, type, account, role, [&] {
        return Measured{role.integer("userID"), role.text("nickName"), measure(call, role, type)};
    });
}

/// The sprint's record in the area: where each holder started, and the tally once the run is over.
Json& recordOf(Call& call, const Sprint& sprint) {
    return call.area.edit("rankSprints").edit(sprint.key());
}

/// Notes where the caller (and the caller's alliance) starts, the first time it comes by during the run.
void noteStart(Call& call, const Sprint& sprint) {
    if (call.now < sprint.aStart() || call.now > sprint.aEnd()) return;
    Json& starts = recordOf(call, sprint).edit("starts");
    if (sprint.type == allianceSprint) {
        const Json* alliance = allianceOf(call, allianceIDOf(call.role));
        const std::string key = "a" + std::to_string(allianceIDOf(call.role));
        if (alliance && starts[key].isNull()) starts.set(key, alliance->amount("exp"));
        return;
    }
    const std::string key = std::to_string(call.role.integer("userID"));
    if (starts[key].isNull()) starts.set(key, measure(call, call.role, sprint.type));
}

std::vector<Standing> measured(Call& call, const Sprint& sprint) {
    const Json& starts = recordOf(call, sprint)["starts"];
    std::vector<Standing> standings;
    if (sprint.type == allianceSprint) {
        seedAlliances(call);
        for (const Json& alliance : call.area["alliances"].elements()) {
            const std::string key = "a" + std::to_string(alliance.integer("allianceID"));
            if (starts[key].isNull()) continue;
            const Amount grown = alliance.amount("exp") - starts.amount(key);
            if (grown > 0) standings.push_back({alliance.integer("allianceID"), alliance.text("name"), grown});
        }
    } else {
        for (const auto& [account, role] : call.area["roles"].members()) {
            Measured now = measuredOf(call, sprint.type, account, role);
            const Json& start = starts[std::to_string(now.userID)];
            if (start.isNull()) continue;
            const Amount value = sprint.type == stageSprint ? now.value : now.value - start.asAmount();
            if (value > 0) standings.push_back({now.userID, std::move(now.nickName), value});
        }
    }
    sortStandings(standings);
    return standings;
}

/// The standings, best first; from the end of the run on, those tallied by the first request after it.
std::vector<Standing> standingsOf(Call& call, const Sprint& sprint) {
    if (call.now <= sprint.aEnd()) return measured(call, sprint);
    Json& record = recordOf(call, sprint);
    if (!record["tally"].isArray()) {
        Json tally = Json::array();
        for (const Standing& each : measured(call, sprint)) tally.push(Json::array({each.id, each.name, each.value}));
        record.set("tally", tally);
    }
    std::vector<Standing> standings;
    for (const Json& each : record.list("tally")) standings.push_back({each.integer(1), each.text(2), each.amount(3)});
    return standings;
}

int ownID(const Call& call, const Sprint& sprint) {
    return sprint.type == allianceSprint ? allianceIDOf(call.role) : call.role.integer("userID");
}

/// A stage point travels as its seven digits, leading zeros kept.
Json valueJson(const Sprint& sprint, Amount value) {
    if (sprint.type != stageSprint) return Json(value);
    std::string digits = std::to_string(value);
    return Json(std::string(digits.size() < 7 ? 7 - digits.size() : 0, '0') + digits);
}

bool isClaimed(Call& call, const Sprint& sprint) {
    return call.role["rankSprints"][sprint.key()].flag("claimed");
}

int claimState(Call& call, const Sprint& sprint) {
    if (sprint.type != allianceSprint) return isClaimed(call, sprint) ? 1 : 0;
    if (isClaimed(call, sprint)) return 3;
    return call.now >= sprint.aEnd() ? 2 : 0;
}

Json enter(Call& call) {
    Json info = Json::array();
    const Json& windows = activityWindowsOf(call, sprintFamily);
    for (const Json& window : windows.elements()) {
        const int type = window.integer("smallType");
        // Only the first window of a type counts.
        if (findRow(windows, "smallType", type) != &window || !isListed(window, call.now)) continue;
        const Sprint sprint{type, window};
        noteStart(call, sprint);
        const int place = placeOf(standingsOf(call, sprint), ownID(call, sprint));
        info.push(Json::array({type, placeJson(place), claimState(call, sprint)}));
    }
    return Json::object({{"info", info}});
}

Json rankList(Call& call, bool isAlliance) {
    const Sprint sprint = sprintOf(call);
    require((sprint.type == allianceSprint) == isAlliance, "榜單不存在");
    noteStart(call, sprint);
    const auto standings = standingsOf(call, sprint);
    const Json rows =
        standingRows(standings, listedPlaces, [&sprint](Amount value) { return valueJson(sprint, value); });
    const int place = placeOf(standings, ownID(call, sprint));
    Json own = Json::array({placeJson(place), valueJson(sprint, place ? standings[place - 1].value : 0)});
    if (isAlliance) {
        const Json* alliance = allianceOf(call, allianceIDOf(call.role));
        own.push(alliance ? alliance->text("name") : "");
    }
    return Json::object({{"rank", rows}, {"info", own}});
}

const Json* tierOf(Call& call, const Sprint& sprint, int place) {
    const Json* row =
        findRow(call.table(sprint.type == allianceSprint ? "rankGrowth2" : "rankGrowth"), "rankType", sprint.type);
    require(row != nullptr, "暫無排名獎勵");
    for (const Json& tier : (*row)["rankDetail"].elements()) {
        if (place >= tier.integer("min") && place <= tier.integer("max")) return &tier;
    }
    return nullptr;
}

/// An alliance's tier pays by position; a position it does not list is paid as a member.
Awards allianceAwards(Call& call, const Json& tier) {
    const int position = call.role["alliance"].integer("position");
    Awards member, own;
    for (const Json& entry : tier.list("getAllianceRankreward")) {
        if (entry.integer("position") == 4) member = parseAwards(entry.list("rewardFormat"));
        if (entry.integer("position") == position) own = parseAwards(entry.list("rewardFormat"));
    }
    return own.empty() ? member : own;
}

Json claim(Call& call, bool isAlliance) {
    const Sprint sprint = sprintOf(call);
    require((sprint.type == allianceSprint) == isAlliance, "榜單不存在");
    require(call.now >= sprint.claimStart(), "排名尚在統計中");
    require(!isClaimed(call, sprint), "獎勵已領取");
    const int place = placeOf(standingsOf(call, sprint), ownID(call, sprint));
    const Json* tier = place ? tierOf(call, sprint, place) : nullptr;
    require(tier != nullptr, "未達到領獎要求");
    const Awards awards = isAlliance ? allianceAwards(call, *tier) : parseAwards(tier->list("rewardFormat"));
    call.role.edit("rankSprints").edit(sprint.key()).set("claimed", 1);
    return Json::object({{"reward", give(call, awards)}});
}

const Feature feature({.commands = {{"090700", enter},
                                    {"090701", [](Call& call) { return rankList(call, false); }},
                                    {"090702", [](Call& call) { return claim(call, false); }},
                                    {"090703", [](Call& call) { return rankList(call, true); }},
                                    {"090704", [](Call& call) { return claim(call, true); }}},
                       .tables = {writtenTable("rankGrowth"), writtenTable("rankGrowth2")}});

}  // namespace
}  // namespace tavorin::server

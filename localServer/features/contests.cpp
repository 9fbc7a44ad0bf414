// The cross-server contests: the hub on the game server, and the cross-server server's awards and ranks. Two
// neighbouring areas are paired; the players of both who hold the entry prop compete on their growth.
#include <algorithm>

#include "base/activityWindows.h"
#include "base/awards.h"
#include "base/contestAreas.h"
#include "base/household.h"
#include "base/players.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int contestTypes = 3;
constexpr std::size_t shownRows = 100;
constexpr std::string_view beyondPlace = "10000+";
constexpr Amount mostPlaces = 10'000;

// The values are those of the request's rewardType. In this namespace the name hides the AwardKind
// that tells award tuples apart.
enum class AwardKind { area = 1, personal = 2 };

/// One window per contest type, in type order. Only the yamen contest (type 3) is listed.
Json contestWindows(const TableSetup& setup) {
    Json windows = Json::array();
    for (int type = 1; type <= contestTypes; ++type) {
        // Today always falls within the contest, which began yesterday and ends in three days. The
        // day between aEnd and iEnd is left for claiming.
        windows.push(Json::object({{"smallType", type},
                                   {"iStart", setup.today - 2 * day},
                                   {"aStart", setup.today - day},
                                   {"aEnd", setup.today + 3 * day},
                                   {"iEnd", setup.today + 4 * day}}));
    }
    return windows;
}

/// The contest's area of the request: the one it names when that is the role's or its rival's.
int contestArea(const Call& call) {
    const int named = call.request.integer("areaType", call.areaType);
    require(named == call.areaType || named == contestRivalArea(call.areaType), "區服不在本次活動中");
    return call.areaType;
}

Json& contestOf(Call& call, int type) {
    return call.role.edit("contests").edit(keyOf(type));
}

// The place is the position in the list, so the entrants must come ranked, best first. Index 9999
// gives the number 10000, index 10000 the text "10000+", and a player who is not in the list gives
// null.
Json placeOf(const std::vector<Entrant>& all, Amount userID) {
    const auto found = std::ranges::find(all, userID, &Entrant::userID);
    if (found == all.end()) return Json();
    const Amount place = found - all.begin() + 1;
    return place > mostPlaces ? Json(std::string(beyondPlace)) : Json(place);
}

/// The area's place: 1 for a strictly greater total, 2 for the other, and 2 for both on a tie.
int areaPlace(const std::vector<Entrant>& all, int areaType) {
    Amount own = 0;
    Amount other = 0;
    // Everyone outside `areaType` counts for the other side, so the list may hold entrants of the
    // two paired areas only.
    for (const Entrant& entrant : all) (entrant.areaType == areaType ? own : other) += entrant.growth;
    return own > other ? 1 : 2;
}

Json hub(Call& call) {
    Json rankInfo = Json::array();
    for (int type = 1; type <= contestTypes; ++type) {
        const Json& contest = contestOf(call, type);
        rankInfo.push(Json::array(
            {0, Json::array({contest.integer("areaClaimed"), contest.integer("personalClaimed")}), contestEntryProp}));
    }
    // Tells the client the address under which to reach the cross-server server, built from this
    // server's own origin.
    return Json::object({{"rankInfo", rankInfo}, {"info", Json::array({call.origin + "/cross", call.areaType})}});
}

Json awardList(Call& call) {
    // Called for its check alone; the result is not needed.
    contestArea(call);
    const int type = call.request.integer("rankType");
    contestWindow(call, type);
    return Json::object({{"info", Json::array({placeOf(contestEntrants(call, type), call.role.amount("userID"))})}});
}

Json rankList(Call& call) {
    contestArea(call);
    const int type = call.request.integer("rankType");
    contestWindow(call, type);
    const std::vector<Entrant> all = contestEntrants(call, type);
    Json rows = Json::array();
    // Only the first 100 are sent, but the role's own place below is looked up among all entrants.
    for (std::size_t index = 0; index < std::min(all.size(), shownRows); ++index) {
        const Entrant& entrant = all[index];
        rows.push(Json::array({entrant.areaType, entrant.nickName, 0, entrant.growth, entrant.userID}));
    }
    const Json place = placeOf(all, call.role.amount("userID"));
    return Json::object({{"info", Json::array({place, contestGrowth(call, type)})}, {"rank", rows}});
}

// Goes through two tables: the contest type leads to a row of multiAreaConfig, and the areaID
// found there is the key into the award table.
const Json& areaIDRow(const Call& call, std::string_view table, int type) {
    const Json& config = call.row("multiAreaConfig", type);
    return call.row(table, config["areaID"]);
}

// Gives no awards when the place lies in no tier, which `claim` then refuses. Both ends of a tier
// belong to it.
Awards personalAwards(const Call& call, int type, Amount place) {
    Awards awards;
    // The last matching tier counts, as the client reckons it.
    for (const Json& tier : areaIDRow(call, "multiPerRankAward", type).list("rankDetail")) {
        if (tier.amount("min") <= place && place <= tier.amount("max")) awards = parseAwards(tier.list("rewardFormat"));
    }
    return awards;
}

Json claim(Call& call) {
    const int areaType = contestArea(call);
    const int type = call.request.integer("rankType");
    const Json& window = contestWindow(call, type);
    // Claims open at the very second the contest ends and close after iEnd, that second included.
    require(call.now >= window.amount("aEnd"), "尚未到達領獎時間");
    require(call.now <= window.amount("iEnd"), "活動已結束");

    // The cast lets any number through; one that is neither 1 nor 2 is refused in the else branch.
    const auto kind = AwardKind{call.request.integer("rewardType")};
    Json& contest = contestOf(call, type);
    // The ranking is reckoned at the time of the claim, not stored when the contest ends.
    const std::vector<Entrant> all = contestEntrants(call, type);
    Awards awards;
    if (kind == AwardKind::area) {
        require(!contest.flag("areaClaimed"), "獎勵已領取");
        const Json& byRank = areaIDRow(call, "multiAreaRankAward", type)["rankDetail"];
        awards = parseAwards(byRank[areaPlace(all, areaType) == 1 ? 1 : 2].list("rewardFormat"));
        // Each award has its own flag, so a role can claim both, but each only once for a contest
        // type.
        contest.set("areaClaimed", 1);
    } else {
        require(kind == AwardKind::personal, "獎勵不存在");
        require(!contest.flag("personalClaimed"), "獎勵已領取");
        require(holdsContestProp(call.role), "大人并未參與本次區服衙門活動");
        const Json place = placeOf(all, call.role.amount("userID"));
        // The place is null for a role that is not ranked and text beyond 10000, while the tiers
        // below need a number to compare.
        require(place.toNumber().has_value(), "未達到領獎條件");
        awards = personalAwards(call, type, place.asAmount());
        // Checked before the flag is set, so that a role without a matching tier is not marked as
        // having claimed.
        require(!awards.empty(), "未達到領獎條件");
        contest.set("personalClaimed", 1);
    }
    give(call, awards);
    return Json::object({{"reward", toJson(awards)}});
}

const ActivityWindows windows({.family = 9, .windows = contestWindows});

/// The veteran takes part in its area's contests, against area 21.
void enterContests(Call& call) {
    // Without this prop the personal award is refused, as `claim` asks for it.
    give(call, AwardTuple::prop(contestEntryProp));
}

const Feature contests(
    {.commands = {{"200200", hub}, {"010111_RC", awardList}, {"010112_RC", claim}, {"010113_RC", rankList}},
     .tables = {writtenTable("multiAreaConfig"), writtenTable("multiAreaRankAward"),
                writtenTable("multiPerRankAward")},
     .veteran = enterContests});

}  // namespace
}  // namespace tavorin::server

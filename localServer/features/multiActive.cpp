/*
 * Finds the event that each request names and works on two states kept under its id: the boss in
 * the area, shared by all its players, and the role's own points, score, purchases and claims.
 * Dropping a prop changes both, lowering the blood and adding the same amount to points and score.
 * The exchange spends points, while the score is never spent, and the standings are counted from
 * it anew at each call. The box opens on a day when the boss has fallen, and rank awards open when
 * the tally after the event's end is over.
 */
#include <algorithm>
#include <ranges>
#include <string>

#include "base/awards.h"
#include "base/players.h"
#include "base/servedPictures.h"
#include "base/writtenTables.h"

// The boss events: one boss a day for each event, whose blood every player of the area wears down with the event's
// props; the points of the drops buy in the exchange and rank the players and their alliances.
namespace tavorin::server {
namespace {

constexpr int eventFamily = 8;
constexpr int topPlaces = 10;
constexpr int listedPlaces = 50;
constexpr int keptNotices = 10;
constexpr std::string_view notRanked = "未上榜";
constexpr std::string_view archivePrefix = "/multiActive/";

// Holds references into the tables' rows, so it is made for one call and not kept.
struct Event {
    int id = 0;
    const Json& window;
    const Json& row;  ///< Of `allpowerful`.

    Time aEnd() const { return window.amount("aEnd"); }
    // With `aEnd` at 1000 and a `computeTime` of 600 this is 1600, and as the checks ask for a
    // later time, the first claim is possible at 1601.
    Time claimStart() const { return aEnd() + window.amount("computeTime"); }
};

Event eventOf(Call& call) {
    const int id = call.request.integer("activityID");
    const Json* family = findRow(call.table("activeTime"), "activeType", eventFamily);
    const Json* window = family ? findRow((*family)["activeDetail"], "smallType", id) : nullptr;
    // Accepts the whole listed time, which reaches past `aEnd` so that ranks can be claimed and
    // points exchanged. Commands with a narrower time, such as `dropProp` and `claimRank`, must
    // check it themselves.
    require(window && window->amount("iStart") <= call.now && call.now <= window->amount("iEnd"), "活動尚未開啟！");
    return {id, *window, call.row("allpowerful", id)};
}

std::string key(int id) {
    return std::to_string(id);
}

Json& ownState(Call& call, const Event& event) {
    return call.role.edit("multiActive").edit(key(event.id));
}

int allianceIDOf(const Json& role) {
    return role["alliance"].integer("allianceID");
}

// Empty when the area no longer lists the alliance.
std::string allianceName(const Call& call, int allianceID) {
    const Json* alliance = findRow(call.area["alliances"], "allianceID", allianceID);
    return alliance ? alliance->text("name") : "";
}

/// The event's boss of today, made anew at the first call of each day.
Json& bossOf(Call& call, const Event& event) {
    Json& world = call.area.edit("multiActive").edit(key(event.id));
    // The default of -1 matches no day, so an event without a boss gets one here. There is no
    // timer at midnight: all commands that touch the boss come through this function, and the
    // first one of a day restores the blood and empties the notices.
    if (world.amount("day", -1) != startOfDay(call.now)) {
        world.set("day", startOfDay(call.now));
        world.set("blood", event.row.amount("maxBlood"));
        world.set("notices", Json::array());
    }
    return world;
}

/// Scores by holder (a player's id or an alliance's), highest first; a tie goes to the earlier.
struct Standing {
    int id = 0;
    std::string name;
    Amount score = 0;
};

std::vector<Standing> playerStandings(Call& call, const Event& event) {
    std::vector<Standing> standings;
    for (const auto& [account, role] : call.area["roles"].members()) {
        const Amount score = role["multiActive"][key(event.id)].amount("score");
        // Roles without a score are left out, so they count as unranked and not as last.
        if (score > 0) standings.push_back({role.integer("userID"), role.text("nickName"), score});
    }
    // The sort is stable, so equal scores keep the order in which the area holds its roles. It
    // does not matter who reached the score first.
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

std::vector<Standing> allianceStandings(Call& call, const Event& event) {
    std::vector<Standing> standings;
    for (const auto& [account, role] : call.area["roles"].members()) {
        const int allianceID = allianceIDOf(role);
        const Amount score = role["multiActive"][key(event.id)].amount("score");
        // A score counts for the alliance that the player is in now. Members with 30 and 20 give
        // their alliance 50; players without an alliance add nothing.
        if (allianceID == 0 || score <= 0) continue;
        auto found = std::ranges::find(standings, allianceID, &Standing::id);
        if (found == standings.end()) {
            standings.push_back({allianceID, allianceName(call, allianceID), 0});
            // Adding to the vector may move its elements, so the iterator is taken again.
            found = standings.end() - 1;
        }
        found->score += score;
    }
    std::ranges::stable_sort(standings, std::greater(), &Standing::score);
    return standings;
}

/// The place of a holder, from 1, or 0 when unranked.
int placeOf(const std::vector<Standing>& standings, int id) {
    const auto found = std::ranges::find(standings, id, &Standing::id);
    return found == standings.end() ? 0 : static_cast<int>(found - standings.begin()) + 1;
}

// The client gets either a number or a text in this position.
Json placeJson(int place) {
    return place > 0 ? Json(place) : Json(notRanked);
}

Json rows(const std::vector<Standing>& standings, int count) {
    Json list = Json::array();
    for (const Standing& each : standings | std::views::take(count))
        list.push(Json::array({each.name, each.id, each.score}));
    return list;
}

/// [blood, [own place, own score], [alliance name, alliance place, alliance score]] and the top lists.
Json board(Call& call, const Event& event, const Json& boss) {
    const auto players = playerStandings(call, event);
    const auto alliances = allianceStandings(call, event);
    const int allianceID = allianceIDOf(call.role);
    // Id 0 stands for no alliance and is not looked up. A place of 0 also guards the access to
    // `alliances[alliancePlace - 1]` below.
    const int alliancePlace = allianceID ? placeOf(alliances, allianceID) : 0;
    const Json own =
        Json::array({placeJson(placeOf(players, call.role.integer("userID"))), ownState(call, event).amount("score")});
    const Json alliance = Json::array({allianceID ? allianceName(call, allianceID) : "", placeJson(alliancePlace),
                                       alliancePlace ? alliances[alliancePlace - 1].score : 0});
    return Json::object({{"info", Json::array({boss.amount("blood"), own, alliance})},
                         {"rank", rows(players, topPlaces)},
                         {"aRank", rows(alliances, topPlaces)},
                         {"notice", boss["notices"]}});
}

// Refuses the request when the event has no awards of this kind. `claimState` reads the table
// itself because it must show a state then, not fail.
const Json& tiersOf(Call& call, std::string_view table, const Event& event) {
    const Json* row = findRow(call.table(table), "activeID", event.id);
    require(row != nullptr, "暫無排名獎勵");
    return (*row)["rankDetail"];
}

const Json* tierOf(const Json& tiers, int place) {
    for (const Json& tier : tiers.elements()) {
        // Both ends belong to the tier: one from 2 to 5 takes place 5 but not 6. Places past the
        // last tier get null.
        if (place >= tier.integer("minRank") && place <= tier.integer("maxRank")) return &tier;
    }
    return nullptr;
}

// Lists what the event sells and also what may be dropped on the boss, so `dropProp` refuses a
// prop that is not in the event's row.
const Json& shopEntry(Call& call, const Event& event, int propID) {
    const Json* row = findRow(call.table("buyItem"), "activeID", event.id);
    require(row != nullptr, "道具不存在");
    return requireRow((*row)["buy"], "propID", propID, "道具不存在");
}

/// Bumps the count of an id in a list of [id, count] pairs, and gives the new count.
int countOne(Json& pairs, int id) {
    // The list does not exist before the first purchase or exchange.
    if (!pairs.isArray()) pairs = Json::array();
    for (Json& pair : pairs.editElements()) {
        if (pair.integer(1) == id) return static_cast<int>(increase(pair, 2));
    }
    pairs.push(Json::array({id, 1}));
    return 1;
}

// An id that is not listed has been counted 0 times. Fields count from 1, so the count is field 2
// of the pair.
int countOf(const Json& pairs, int id) {
    const Json* pair = findRow(pairs, 1, id);
    return pair ? pair->integer(2) : 0;
}

Json enter(Call& call) {
    const Event event = eventOf(call);
    Json& own = ownState(call, event);
    // The box is tied to the boss's day. When `bossOf` moves on to a new day the two differ again,
    // so the mark needs no daily reset.
    const bool isPrize = own.amount("prizeDay", -1) == bossOf(call, event).amount("day");
    return Json::object({{"info", Json::array({own.amount("points"), isPrize ? 1 : 0})},
                         {"exchange", own["exchange"].isArray() ? own["exchange"] : Json::array()},
                         {"buy", own["buy"].isArray() ? own["buy"] : Json::array()}});
}

Json showBoss(Call& call) {
    const Event event = eventOf(call);
    return board(call, event, bossOf(call, event));
}

Json dropProp(Call& call) {
    const Event event = eventOf(call);
    const int propID = call.request.integer("propID");
    const Json& entry = shopEntry(call, event, propID);
    require(call.now <= event.aEnd(), "活動已結束！");
    // The boss can be fought only between two hours of the day. A `pStart` of 12 and a `pEnd` of
    // 14 allow drops from 12:00:00 to 14:00:00 inclusive.
    const Time today = startOfDay(call.now);
    require(call.now >= today + event.window.integer("pStart") * hour, "今日活動尚未開啟！");
    require(call.now <= today + event.window.integer("pEnd") * hour, "今日活動已結束！");
    // Taken only after the checks above, so a drop refused by them costs no prop.
    take(call, AwardTuple::prop(propID));

    Json& boss = bossOf(call, event);
    const Amount points = entry.amount("integral");
    // Read before the damage is done, so that only the drop that brings the blood to 0 is the
    // kill. Later drops that day still earn points, score and money, and get the message that the
    // boss has already fallen.
    const bool wasAlive = boss.amount("blood") > 0;
    // The blood stops at 0 but the points are not cut: a prop worth 50 against 30 blood leaves 0
    // and still earns 50.
    boss.set("blood", std::max<Amount>(0, boss.amount("blood") - points));
    const bool isKill = wasAlive && boss.amount("blood") == 0;
    Json& own = ownState(call, event);
    increase(own, "points", points);
    increase(own, "score", points);

    // A prop worth 50 points pays 5000 money.
    const Json awards = give(call, AwardTuple::of(PlayerValue::money, points * 100));
    Json& notices = boss.edit("notices");
    // The newest notice stands first, so shortening the list drops the oldest.
    notices.editElements().insert(notices.editElements().begin(),
                                  Json::array({playerOf(call, call.role).nickName, propID, awards}));
    if (notices.size() > keptNotices) notices.editElements().resize(keptNotices);

    Json reply = board(call, event, boss);
    // Adds to the three entries of `board` without moving them, so the client finds blood, own
    // rank and alliance in the same positions as in the reply of `showBoss`.
    Json info = reply["info"];
    info.push(awards);
    info.push(event.row.amount("maxBlood"));
    info.push(own.amount("points"));
    info.push(isKill ? 1 : 0);
    info.push(wasAlive ? "" : "匪首已被其他大人擊敗！");
    reply.set("info", info);
    return reply;
}

/// Each claim state by rank type: 1 no award reached (or not yet tallied), 2 claimable, 3 claimed.
int claimState(Call& call, const Event& event, std::string_view table, int place, std::string_view claimedField) {
    // Comes first so that a claimed award stays claimed, whatever the place is now.
    if (ownState(call, event).flag(claimedField)) return 3;
    if (call.now <= event.claimStart() || place == 0) return 1;
    const Json* row = findRow(call.table(table), "activeID", event.id);
    return row && tierOf((*row)["rankDetail"], place) ? 2 : 1;
}

int ownPlace(Call& call, const Event& event) {
    return placeOf(playerStandings(call, event), call.role.integer("userID"));
}

int ownAlliancePlace(Call& call, const Event& event) {
    const int allianceID = allianceIDOf(call.role);
    return allianceID ? placeOf(allianceStandings(call, event), allianceID) : 0;
}

Json showOwnRanks(Call& call) {
    const Event event = eventOf(call);
    const int place = ownPlace(call, event);
    const int alliancePlace = ownAlliancePlace(call, event);
    return Json::object(
        {{"my", Json::array({Json::array({placeJson(place), claimState(call, event, "onceAward", place, "claimed1")}),
                             Json::array({placeJson(alliancePlace),
                                          claimState(call, event, "allianceAward", alliancePlace, "claimed2")})})}});
}

Json showRankList(Call& call) {
    const Event event = eventOf(call);
    const bool isAlliance = call.request.integer("rankType") == 2;
    const auto standings = isAlliance ? allianceStandings(call, event) : playerStandings(call, event);
    const int ownID = isAlliance ? allianceIDOf(call.role) : call.role.integer("userID");
    // Looked up in the full standings, so a player in place 73 learns it although the list ends at
    // 50.
    const int place = ownID ? placeOf(standings, ownID) : 0;
    const std::string name = isAlliance ? (ownID ? allianceName(call, ownID) : "") : playerOf(call, call.role).nickName;
    return Json::object({{"my", Json::array({placeJson(place), place ? standings[place - 1].score : 0, name})},
                         {"rank", rows(standings, listedPlaces)}});
}

Json claimRank(Call& call, bool isAlliance) {
    const Event event = eventOf(call);
    require(call.now > event.claimStart(), "排名尚在統計中");
    // Two separate marks, so one player can claim both the personal and the alliance award, each
    // once. They are the same fields that `showOwnRanks` reads.
    const std::string_view claimedField = isAlliance ? "claimed2" : "claimed1";
    require(!ownState(call, event).flag(claimedField), "獎勵已領取");
    const int place = isAlliance ? ownAlliancePlace(call, event) : ownPlace(call, event);
    // Without a place the table is not read, and the request ends with the same message as for a
    // place outside all tiers.
    const Json* tier =
        place ? tierOf(tiersOf(call, isAlliance ? "allianceAward" : "onceAward", event), place) : nullptr;
    require(tier != nullptr, "尚未達到領獎要求");

    Awards awards = parseAwards((*tier).list("rewardFormat"));
    if (isAlliance) {
        // The first list goes to the alliance's leader, the second to every other member.
        const bool isLeader = call.role["alliance"].integer("position") == 1;
        awards = parseAwards((*tier)["rewardFormat"][isLeader ? 1 : 2].list(1));
    }
    ownState(call, event).set(claimedField, 1);
    return Json::object({{"reward", give(call, awards)}});
}

Json claimOwnRank(Call& call) {
    return claimRank(call, false);
}

Json claimAllianceRank(Call& call) {
    return claimRank(call, true);
}

Json openBox(Call& call) {
    const Event event = eventOf(call);
    Json& boss = bossOf(call, event);
    // Open to every player of the area once the boss has fallen, whether or not they dropped a
    // prop on it.
    require(boss.amount("blood") <= 0, "擊敗首領後方可開啟寶箱");
    Json& own = ownState(call, event);
    require(own.amount("prizeDay", -1) != boss.amount("day"), "寶箱已開啟");
    own.set("prizeDay", boss.amount("day"));
    return Json::object(
        {{"reward", give(call, Awards{AwardTuple::of(PlayerValue::gold, 30), AwardTuple::prop(69, 1)})}});
}

Json buyProp(Call& call) {
    const Event event = eventOf(call);
    const int propID = call.request.integer("propID");
    const Json& entry = shopEntry(call, event, propID);
    // Props with another `sceneID` can be dropped on the boss but not bought here.
    require(entry.integer("sceneID") == 0, "此道具不可購買");
    Json& own = ownState(call, event);
    // A limit of 3 lets counts 0, 1 and 2 through. The count is kept with the event's state and is
    // not reset by day.
    require(countOf(own["buy"], propID) < entry.integer("limitTimes"), "已達限購次數");
    // An empty cost means that the prop is free, though it still counts towards the limit.
    if (entry["costFormat"].size() > 0) take(call, parseAward(entry["costFormat"]));
    countOne(own.edit("buy"), propID);
    give(call, AwardTuple::prop(propID));
    return {};
}

Json exchange(Call& call) {
    const Event event = eventOf(call);
    const int exchangeID = call.request.integer("exchangeID");
    const Json* row = findRow(call.table("exchangeItem"), "activeID", event.id);
    require(row != nullptr, "兌換項不存在");
    const Json& offer = requireRow((*row)["exchange"], "exchangeID", exchangeID, "兌換項不存在");
    Json& own = ownState(call, event);
    require(countOf(own["exchange"], exchangeID) < offer.integer("limitTimes"), "已達兌換次數");
    require(own.amount("points") >= offer.amount("integral"), "活動積分不足");
    // Only the points go down. The score stays, so exchanging does not cost the player a place in
    // the ranks.
    increase(own, "points", -offer.amount("integral"));
    countOne(own.edit("exchange"), exchangeID);
    const Json award = give(call, parseAward(offer["exchangeFormat"]));
    return Json::object({{"info", Json::array({own.amount("points"), award[1]})}});
}

/// Each event's pictures, baked with the client's, packed on request; the rows name where.
std::optional<std::string> eventArchive(std::string_view rest) {
    return packServedPictures("multiActive", archiveID(rest));
}

Json eventRows(const TableSetup& setup) {
    // Must use the same prefix as the feature's download below, since the addresses written into
    // the rows lead there.
    return withArchiveUrls("allpowerful", setup, archivePrefix, "activityUrl", "activeID", "activityVer");
}

const Feature feature({.commands = {{"091300", enter},
                                    {"091301", showBoss},
                                    {"091302", dropProp},
                                    {"091303", showOwnRanks},
                                    {"091304", showRankList},
                                    {"091305", claimOwnRank},
                                    {"091306", claimAllianceRank},
                                    {"091307", openBox},
                                    {"091308", buyProp},
                                    {"091309", exchange}},
                       .tables = {{"allpowerful", eventRows},
                                  writtenTable("buyItem"),
                                  writtenTable("exchangeItem"),
                                  writtenTable("onceAward"),
                                  writtenTable("allianceAward")},
                       .downloads = {{archivePrefix, eventArchive, "application/zip"}}});

}  // namespace
}  // namespace tavorin::server

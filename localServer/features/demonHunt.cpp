/*
 * Runs a hunt whose state lies in two places: the area holds the pool of NPCs, the finds and the
 * notices, and the role holds its explores, tokens and last find. hunt() and the Hunter
 * constructor bring each to the current day on first use, so the state is reached through them. An
 * explore draws from the pool and records a find; a shared enemy then loses HP with time, which
 * catchUp works out whenever someone looks. A find that has a `killer` is finished, be it a slain
 * enemy or an opened box.
 */
#include "features/demonHunt.h"

#include <algorithm>

#include "base/activityWindows.h"
#include "base/allowances.h"
#include "base/household.h"
#include "base/players.h"
#include "features/allianceWorld.h"

// The demon hunt's hall: explores within the daily hours, what they find, and the alliance's shared finds.
namespace tavorin::server::demon {
namespace {

// Both the day's allotment and the level up to which the cool-down refills.
constexpr int dailyExplores = 5;
constexpr int sharedCapOfAlliance = 10;
/// Without an alliance nothing is shared, and the cap never stops an explore.
constexpr int sharedCapAlone = 99;
constexpr int keptNotices = 30;
constexpr int bossID = 1;
/// Others of the alliance take this share of a shared enemy's full HP each second.
constexpr double allyShareEachSecond = 1.0 / 900;

// Apart from the boss, HP grows with the id: 6 million for id 2, 21 million for id 7.
Amount fullHP(int npcID) {
    return npcID == bossID ? 60'000'000 : 3'000'000 * npcID;
}

/// How many of each come today, by id from 1; the boss once.
constexpr std::array<int, npcKinds> dailyCounts{1, 6, 5, 4, 3, 2, 1, 3, 2, 1};

}  // namespace

bool EventWindow::isRunning(Time now) const {
    const Time today = startOfDay(now);
    return now <= aEnd && now >= today + pStart * hour && now <= today + pEnd * hour;
}

EventWindow eventWindow(const Call& call) {
    const Json::Array& windows = activityWindowsOf(call, 12).elements();
    // The default window has an `aEnd` of -1, so isRunning fails for any real time.
    if (windows.empty()) return {};
    const Json& window = windows.front();
    return {.aStart = window.amount("aStart"),
            .aEnd = window.amount("aEnd"),
            .iEnd = window.amount("iEnd"),
            .computeTime = window.amount("computeTime"),
            .pStart = window.integer("pStart"),
            .pEnd = window.integer("pEnd")};
}

Json& hunt(Call& call) {
    Json& state = call.area.edit("demon");
    const Time today = startOfDay(call.now);
    // The first access of a day refills the pool and drops the old finds and notices. `nextIndex`
    // is left to run on, so an index remembered from yesterday cannot name one of today's finds.
    if (state.amount("day") != today) {
        state.set("day", today);
        Json left = Json::array();
        // Pushed in order of id, so that `left` can be read and set by NPC id from 1.
        for (const int count : dailyCounts) left.push(count);
        state.set("left", left);
        state.set("found", Json::array());
        state.set("notices", Json::array());
    }
    return state;
}

Hunter::Hunter(Call& call) : call_(call), state_(call.role.edit("demon")) {
    const Time today = startOfDay(call.now);
    // Nothing is touched on later uses in the same day. Below, only the daily values are reset;
    // the points and the shop's counts carry over.
    if (state_.amount("day") == today) return;
    state_.set("day", today);
    state_.set("explores", dailyExplores);
    // No cool-down runs while the explores are full; spendExplore sets its start when the first
    // one goes.
    state_.set("next", 0);
    state_.set("bought", 0);
    state_.set("tokens", 0);
    state_.set("last", Json::array({0, 0}));
}

int Hunter::allianceID() const {
    return call_.role["alliance"].integer("allianceID");
}

int Hunter::userID() const {
    return call_.role.integer("userID");
}

std::string Hunter::nickName() const {
    return call_.role.text("nickName");
}

Time Hunter::coolDown() const {
    return officeRow(call_).amount("demonSpanMinutes") * minute;
}

int Hunter::explores() {
    // One explore comes back with every cool-down that has run out, while fewer than the day's are left.
    const Time span = std::max<Time>(coolDown(), 1);
    // `next` moves by whole spans rather than to now, so that a part already waited is kept. With
    // 2 explores, a span of 600, `next` at 1000 and now at 2300, two come back and `next` becomes
    // 2200. The span's floor of 1 makes sure that the loop advances.
    while (state_.integer("explores") < dailyExplores && call_.now >= state_.amount("next") + span) {
        increase(state_, "explores");
        increase(state_, "next", span);
    }
    return state_.integer("explores");
}

void Hunter::spendExplore() {
    // Goes through explores() so that whatever is due is credited before the count is tested.
    require(explores() > 0, "探索次數不足");
    // Spending from a full count starts the cool-down. Below that it is already running, and a new
    // start would throw away the time waited. The count can stand above five after a purchase,
    // hence the >=.
    if (state_.integer("explores") >= dailyExplores) state_.set("next", call_.now);
    increase(state_, "explores", -1);
}

int Hunter::sharedNow() {
    if (allianceID() == 0) return 0;
    int count = 0;
    for (Json& found : hunt(call_).edit("found").editElements()) {
        if (found.integer("allianceID") != allianceID()) continue;
        catchUp(call_, found);
        // Adds 1 for an unfinished find. This has to follow catchUp, which may just have set the
        // killer.
        count += !found.has("killer");
    }
    return count;
}

int Hunter::sharedCap() const {
    return allianceID() == 0 ? sharedCapAlone : sharedCapOfAlliance;
}

Json Hunter::exploreInfo() {
    // Taken before the array is built, because explores() can also move `next`, the second entry.
    const int left = explores();
    return Json::array({left, state_.amount("next"), state_.integer("bought"), sharedNow(), sharedCap()});
}

void Hunter::earn(Amount score) {
    // Points are spent in the exchange, so they are kept apart from the scores, which must not
    // fall with them.
    increase(state_, "points", score);
    increase(hunt(call_).edit("scores"), keyOf(userID()), score);
    // The event's totals outlast the day.
    increase(call_.area.edit("demonTotals").edit("players"), keyOf(userID()), score);
    // Without this test, roles that have no alliance would pile up a total under id 0.
    if (allianceID()) increase(call_.area.edit("demonTotals").edit("alliances"), keyOf(allianceID()), score);
}

// Returns null both for an unknown index and for a find that the role may not see, so callers
// treat the two alike.
Json* findEncounter(Call& call, Hunter& hunter, int npcIndex, AlliesBlows blows) {
    Json* found = findRow(hunt(call).edit("found"), "npcIndex", npcIndex);
    if (!found) return nullptr;
    const bool isOwn = found->integer("finderID") == hunter.userID();
    // The first half keeps a role without an alliance from matching finds whose alliance is 0.
    const bool isShared = hunter.allianceID() && found->integer("allianceID") == hunter.allianceID();
    if (!isOwn && !isShared) return nullptr;
    // With AlliesBlows::later the HP and `seen` stay as they were at the last look, and a later
    // catchUp takes off the whole interval.
    if (blows == AlliesBlows::landed) catchUp(call, *found);
    return found;
}

void catchUp(Call& call, Json& encounter) {
    // Boxes, finished finds and finds made outside an alliance lose nothing over time.
    if (encounter.integer("npcID") > lastEnemyID || encounter.has("killer") || !encounter.integer("allianceID")) return;
    // A find without `seen` counts as seen now and loses nothing this time.
    const Time elapsed = call.now - encounter.amount("seen", call.now);
    encounter.set("seen", call.now);
    // An enemy of 6,000,000 loses about 6,666 a second, or about 400,000 a minute. Left to the
    // allies alone, any enemy lasts about 15 minutes, since the loss is a share of its full HP.
    const auto lost = static_cast<Amount>(static_cast<double>(encounter.amount("full")) * allyShareEachSecond *
                                          static_cast<double>(elapsed));
    if (lost <= 0) return;
    encounter.set("hp", std::max<Amount>(encounter.amount("hp") - lost, 0));
    if (encounter.amount("hp") > 0) return;
    // The kill is credited to the first computer player of the area, so that list must not be
    // empty.
    const std::string ally = computerPlayers(call.areaType).front().nickName;
    encounter.set("killer", ally);
    encounter.set("key", call.now);
    // Nobody's strike made this kill, so it carries no awards, but the field is set because the
    // list of killed enemies reads it.
    encounter.set("awards", Json::array());
    addNotice(call, ally, encounter.integer("npcID"), Json::array());
}

void addNotice(Call& call, const std::string& nickName, int npcID, const Json& awards) {
    Json& list = hunt(call).edit("notices");
    list.push(Json::array({nickName, 0, npcID, call.now, awards}));
    // Each call adds one notice, so removing the oldest one is enough to hold the list at 30.
    if (list.size() > keptNotices) list.editElements().erase(list.editElements().begin());
}

Json npcRows(Call& call) {
    Json& state = hunt(call);
    Json rows = Json::array();
    for (int id = 1; id <= npcKinds; ++id) {
        double left = state["left"].integer(id);
        std::string text;
        if (id == bossID) {
            const Json* boss = findRow(state.edit("found"), "npcID", bossID);
            // An undiscovered boss stands at 100; one with 45 of its 60 million left shows 75. The
            // floor of 1 guards the division against a full HP of zero.
            left = !boss ? 100.0
                         : static_cast<double>(boss->amount("hp")) * 100 / std::max<Amount>(boss->amount("full"), 1);
            if (boss && boss->amount("hp") <= 0) text = "已被" + boss->text("killer") + "擊殺";
        }
        rows.push(Json::array({id, 0, 0, 0, left, text}));
    }
    return rows;
}

Json notices(Call& call, int limit) {
    const Json::Array& all = hunt(call).list("notices");
    Json rows = Json::array();
    const int from = std::max(0, static_cast<int>(all.size()) - limit);
    // Copied from the back, so the newest notice comes first in the result. Of 8 notices with a
    // limit of 5, indices 7 down to 3 are taken.
    for (int i = static_cast<int>(all.size()) - 1; i >= from; --i) rows.push(all[i]);
    return rows;
}

std::vector<std::pair<Amount, int>> ranked(const Json& scores) {
    std::vector<std::pair<Amount, int>> rows;
    for (const auto& [id, score] : scores.members()) rows.emplace_back(score.asAmount(), Json(id).asInteger());
    // Pairs compare by score and then by id, so of two equal scores the higher id ranks first.
    std::ranges::sort(rows, std::greater());
    return rows;
}

namespace {

constexpr int noticesOnStrip = 5;
constexpr int rankedInHall = 10;
constexpr Amount explorePriceStep = 10;
constexpr int tokenPercent = 10;

void requireRunning(const Call& call) {
    require(eventWindow(call).isRunning(call.now), "活動時間已結束");
}

Json enter(Call& call) {
    Hunter hunter(call);
    return Json::object(
        {{"info", Json::array({10, 0, hunter.state().integer("tokens"), Json::array({1, 18, tokenPercent})})},
         {"refresh", Json::array({Json::array({0, 10, 3}), Json::array({10, 50, 5}), Json::array({50, 100, 8})})}});
}

Json hallRows(Call& call, Hunter& hunter) {
    const Json& last = hunter.state()["last"];
    Json info = hunter.exploreInfo();
    info.push(last.integer(1));
    info.push(last.integer(2));
    info.push(hunter.allianceID());
    Json rank = Json::array();
    int myPlace = 0;
    const auto rows = ranked(hunt(call)["scores"]);
    // Goes through every row, not just the first ten, because the role's own place may lie further
    // down. Without a score it stays 0.
    for (int place = 1; const auto& [score, id] : rows) {
        if (id == hunter.userID()) myPlace = place;
        const std::optional<Player> player = findPlayer(call, id);
        if (place++ <= rankedInHall) rank.push(Json::array({player ? player->nickName : "", 0, score, id}));
    }
    const Amount myScore = hunt(call)["scores"].amount(keyOf(hunter.userID()));
    return Json::object({{"info", info},
                         {"tNotice", notices(call, noticesOnStrip)},
                         {"npc", npcRows(call)},
                         {"my", Json::array({myPlace, myScore, hunter.nickName()})},
                         {"rank", rank}});
}

Json enterHall(Call& call) {
    Hunter hunter(call);
    if (call.request.integer("intoType") == 2) {
        // Leaving an encounter: a box stays found, an enemy stays shared, but neither is offered again.
        hunter.state().set("last", Json::array({0, 0}));
    }
    return hallRows(call, hunter);
}

Json explore(Call& call) {
    requireRunning(call);
    Hunter hunter(call);
    hunter.spendExplore();
    Json& state = hunt(call);
    std::vector<int> pool;
    // One entry for each NPC left makes the chance follow the numbers: in a fresh pool of 28, id 2
    // is drawn 6 times in 28.
    for (int id = 1; id <= npcKinds; ++id)
        for (int n = 0; n < state["left"].integer(id); ++n) pool.push_back(id);
    // Stays all zeros when the pool is empty, which tells the client that nothing was found.
    Json npc = Json::array({0, 0, 0});
    if (!pool.empty()) {
        const int npcID = pool[call.random(0, static_cast<int>(pool.size()) - 1)];
        // The pool belongs to the area, so a draw leaves one fewer for everybody in it.
        state.edit("left").set(npcID, state["left"].integer(npcID) - 1);
        const int index = static_cast<int>(increase(state, "nextIndex"));
        const bool isEnemy = npcID <= lastEnemyID;
        Json found = Json::object({{"npcIndex", index},
                                   {"npcID", npcID},
                                   {"finderID", hunter.userID()},
                                   {"finder", hunter.nickName()},
                                   {"allianceID", hunter.allianceID()},
                                   {"seen", call.now}});
        // Only enemies get HP; a box is finished by being opened.
        if (isEnemy) {
            found.set("hp", fullHP(npcID));
            found.set("full", fullHP(npcID));
        }
        state.edit("found").push(found);
        hunter.state().set("last", Json::array({index, npcID}));
        npc = Json::array({isEnemy ? 1 : 2, npcID, index});
    }
    return Json::object({{"npc", npc}, {"info", hunter.exploreInfo()}});
}

Json buyExplore(Call& call) {
    requireRunning(call);
    Hunter hunter(call);
    // The price climbs with the day's purchases: 10 gold for the first, 30 for the third.
    const Amount price = (hunter.state().integer("bought") + 1) * explorePriceStep;
    take(call, AwardTuple::of(PlayerValue::gold, price));
    // Credits what is due before the bought one is added. With 4 left and one due this ends at 6;
    // the other way round, the purchase would fill the count to 5 and hold back the one due.
    hunter.explores();
    increase(hunter.state(), "explores");
    increase(hunter.state(), "bought");
    Json info = hunter.exploreInfo();
    while (info.size() < 8) info.push(0);
    // The zeros before it put the gold in ninth place, whatever the length of exploreInfo.
    info.push(call.role.amount("gold"));
    return Json::object({{"info", info}, {"tNotice", notices(call, noticesOnStrip)}, {"npc", npcRows(call)}});
}

Json openBox(Call& call) {
    requireRunning(call);
    Hunter hunter(call);
    Json* box = findEncounter(call, hunter, call.request.integer("npcIndex"));
    require(box && box->integer("npcID") > lastEnemyID, "寶箱不存在");
    Json reward = Json::array();
    std::string opener;
    // For a box that is already open the reply names the opener, and nothing is taken or given.
    if (box->has("killer")) {
        opener = "寶箱已被" + box->text("killer") + "開啟";
    } else {
        const int npcID = box->integer("npcID");
        take(call, AwardTuple::prop(call.row("demonNPC", npcID).integer("npcOpen")));
        // Box 8 gives 160 gold and one of prop 71, box 10 gives 200 gold and three.
        const Awards awards{AwardTuple::of(PlayerValue::gold, 20 * npcID), AwardTuple::prop(71, npcID - lastEnemyID)};
        reward = give(call, awards);
        box->set("killer", hunter.nickName());
        box->set("awards", Json::array({toJson(awards[1])}));
        box->set("key", call.now);
        addNotice(call, hunter.nickName(), npcID, toJson(awards));
    }
    // Cleared only if the last find is this very box, so that another find stays on offer.
    if (hunter.state()["last"].integer(1) == box->integer("npcIndex")) hunter.state().set("last", Json::array({0, 0}));
    return Json::object({{"reward", reward},
                         {"open", Json::array({opener})},
                         {"info", hunter.exploreInfo()},
                         {"tNotice", notices(call, noticesOnStrip)},
                         {"npc", npcRows(call)}});
}

Json killRecords(Call& call) {
    return Json::object({{"tNotice", notices(call, keptNotices)}});
}

Json sharedEnemies(Call& call) {
    Hunter hunter(call);
    const bool isKilledList = call.request.integer("scanType") == 2;
    Json rows = Json::array();
    if (hunter.allianceID()) {
        for (Json& found : hunt(call).edit("found").editElements()) {
            if (found.integer("allianceID") != hunter.allianceID()) continue;
            // Comes before the filter, so an enemy that the allies have just brought down already
            // appears among the killed in this reply.
            catchUp(call, found);
            if (found.has("killer") != isKilledList) continue;
            Json row = Json::array({found["npcIndex"], found["npcID"], 0, found["hp"], found["full"], found["finder"]});
            // These three fields are set together whenever a find is finished, so they can be read
            // only here.
            if (isKilledList) {
                row.push(found["killer"]);
                row.push(found["awards"]);
                row.push(found["key"]);
            }
            rows.push(row);
        }
    }
    return Json::object({{"info", rows}, {"other", Json::array({hunter.allianceID()})}});
}

const Feature hall({.commands = {{"091600", enter},
                                 {"091604", enterHall},
                                 {"091605", explore},
                                 {"091606", buyExplore},
                                 {"091607", openBox},
                                 {"091614", killRecords},
                                 {"091615", sharedEnemies}}});

/// A disbanded alliance leaves the event's alliance rank.
const alliance::KeptByAlliance kept({.forget = [](Call& call, int allianceID) {
    // Until some alliance has scored there is no such map, and nothing to erase.
    if (call.area["demonTotals"]["alliances"].isObject())
        call.area.edit("demonTotals").edit("alliances").erase(keyOf(allianceID));
}});

}  // namespace
}  // namespace tavorin::server::demon

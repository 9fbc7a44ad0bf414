// The yamen arena: the player's servants duel those of made-up rivals, one duel to a request.
#include <algorithm>
#include <array>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/contestAreas.h"
#include "base/duels.h"
#include "base/household.h"
#include "base/players.h"
#include "base/writtenTables.h"
#include "base/yamenWorld.h"

namespace tavorin::server {
namespace {

// Serves one set of handlers under two sets of commands, `yamen` for the ordinary arena and
// `crossYamen` for the one between areas. Handlers call `requireArenaOpen` before they touch the
// record that `arenaOf` gives. `rival` offers an opponent, `ready` starts a fight, `prepared`
// shows a running one again, and `fight` and `oneKey` carry it on. The cross-area commands, except
// for entering, pass through `crossServer`, which checks the contest first and adds the totals
// afterwards. `sentToday` reads the day's record under the current arena's key, and gives an empty
// list where nothing is stored yet.
Json sentToday(Call& call) {
    const Json& sent = daily(call)[arenaKey(call)]["sent"];
    return sent.isArray() ? sent : Json::array();
}

// Gathers the hall's state into one array that the client reads by position, so a new value may
// not be put in the middle. The fifth element tells whether a fight is running, in which case the
// first is its servant and not the one on duty.
Json enter(Call& call) {
    requireArenaOpen(call);
    Json& arena = arenaOf(call);
    const Json& fight = arena["fight"];
    // While a fight runs, the servant in it stands in the hall.
    const int inHall = fight.isNull() ? dutyServant(call) : fight.integer("servantID");
    return Json::object(
        {{"info", Json::array({inHall, arena.integer("unread"), casesToday(call), arena.amount("nextFightTime"),
                               fight.isNull() ? 0 : 1, arena.amount("score"), arena.integer("fightType"),
                               arena.integer("haveReceive", 1), sentToday(call), notices(call),
                               arena.integer("lastCombo"), noticeConditions, extraCases,
                               call.role["switches"].flag("isOneKeyYamen") ? 1 : 0, oneKeyVIP})}});
}

Json rival(Call& call) {
    requireArenaOpen(call);
    require(casesToday(call) < normalCases, "今日審案已達上限");
    require(stateOf(call) == Hall::arrived, "當前無法緝捕");
    Json& arena = arenaOf(call);
    // The offer is stored, so asking again brings the same rival and not a new draw. An `offer` of
    // 0 or none means that a rival is still to be picked.
    if (arena.amount("offer") == 0) arena.set("offer", pickRival(call));
    const Player rival = *findPlayer(call, arena.integer("offer"));
    Json enemy = Json::array({rival.userID, rival.nickName});
    // Between areas the rival's area follows as a third element; in the ordinary arena the array
    // ends after the name.
    if (isCrossArena(call)) enemy.push(rival.areaType);
    return Json::object({{"enemy", enemy}});
}

// The counterpart of `ready`: it needs a running fight where `ready` needs none. Both reply with
// the same board, so a client that lost its place can take up the fight without starting another.
Json prepared(Call& call) {
    requireArenaOpen(call);
    require(!arenaOf(call)["fight"].isNull(), "沒有正在進行的戰鬥");
    return boardReply(call);
}

Json ready(Call& call) {
    requireArenaOpen(call);
    require(arenaOf(call)["fight"].isNull(), "已有門客正在戰斗中！");
    // Type, rival, servant and notice are passed on as the client sent them; what is checked here
    // is only that the arena is open and no fight is running.
    startFight(call, {.type = call.request.integer("fightType"),
                      .rivalID = call.request.integer("enemyUserID"),
                      .servantID = call.request.integer("servantID"),
                      .noticeDate = call.request.text("noticeDate")});
    return boardReply(call);
}

Json fight(Call& call) {
    requireArenaOpen(call);
    return fightOne(call, call.request.integer("index"));
}

Json buff(Call& call) {
    requireArenaOpen(call);
    return buyBuff(call, call.request.integer("index"));
}

Json award(Call& call) {
    requireArenaOpen(call);
    return Json::object({{"reward", claimCombo(call)}});
}

Json visit(Call& call) {
    requireArenaOpen(call);
    Json& arena = arenaOf(call);
    // Looking at the visitors marks them as read, so the next `enter` reports 0 unread.
    arena.set("unread", 0);
    return Json::object({{"enemy", arena["enemies"].isArray() ? arena["enemies"] : Json::array()},
                         {"defend", arena["defence"].isArray() ? arena["defence"] : Json::array()}});
}

Json noticeBoard(Call& call) {
    requireArenaOpen(call);
    const Json& last = arenaOf(call)["lastChallenge"];
    // Before the first challenge there is no such record, and the placeholder keeps the reply an
    // array of a number and a text.
    return Json::object({{"info", notices(call)},
                         {"canRankList", killBanner(call)},
                         {"lastChallenge", last.isArray() ? last : Json::array({0, ""})}});
}

Json rank(Call& call) {
    requireArenaOpen(call);
    return rankReply(call);
}

Json lookUp(Call& call) {
    requireArenaOpen(call);
    return Json::object({{"enemy", chaseCard(call, call.request.integer("goalUserID"))}});
}

Json oneKey(Call& call) {
    requireArenaOpen(call);
    return fightRest(call);
}

constexpr int yamenContest = 3;

// From strictest to loosest: `fighting` asks for participation and a contest still running,
// `participant` for participation alone, and `nothing` lets the command through unchecked.
enum class Needs { fighting, participant, nothing };

/// Only a participant fights, and only while the contest runs; a participant may still read and look up afterwards.
void requireContest(const Call& call, Needs needs) {
    if (needs == Needs::nothing) return;
    require(holdsContestProp(call.role), "大人并未參與本次區服衙門活動");
    // The last second still counts: with `aEnd` at 1000, a command at 1000 passes and one at 1001
    // is refused.
    if (needs == Needs::fighting)
        require(call.now <= contestWindow(call, yamenContest).amount("aEnd"), "區服衙門活動已結束！");
}

using Handler = Json (*)(Call&);

/// A command of the arena between two areas: every reply carries the areas' totals.
auto crossServer(Handler handle, Needs needs = Needs::fighting) {
    // Captures by value, because the lambda is kept in the feature's command list long after
    // `crossServer` has returned.
    return [=](Call& call) {
        requireContest(call, needs);
        Json reply = handle(call);
        // Asked for after the handler has run, so that the totals can take in what this very
        // command changed.
        reply.set("aInfo", Json::array({contestTotals(call, yamenContest)}));
        return reply;
    };
}

// Is registered without `crossServer`: entering asks for no participation, and its totals travel
// under `base` together with the notices instead of under `aInfo`.
Json crossEnter(Call& call) {
    Json reply = enter(call);
    reply.set("base", Json::array({contestTotals(call, yamenContest), notices(call)}));
    return reply;
}

// Commands that play the contest keep the default, `Needs::fighting`. Claiming a combo reward and
// reading visits or notices stay open to everyone, also after the end. `rank` and `oneKey` have no
// command here.
const Feature crossYamen({.commands = {{"010100_RC", crossEnter},
                                       {"010101_RC", crossServer(rival)},
                                       {"010102_RC", crossServer(prepared)},
                                       {"010103_RC", crossServer(ready)},
                                       {"010104_RC", crossServer(fight)},
                                       {"010105_RC", crossServer(buff)},
                                       {"010106_RC", crossServer(award, Needs::nothing)},
                                       {"010107_RC", crossServer(visit, Needs::nothing)},
                                       {"010108_RC", crossServer(noticeBoard, Needs::nothing)},
                                       {"010110_RC", crossServer(lookUp, Needs::participant)}}});

// The tables and role hooks stand here alone, although both features use the handlers. Hooks run
// for each feature that names them, and tables collect the rows of all features, so repeating them
// in `crossYamen` would seed roles twice and double the rows.
const Feature yamen({.commands = {{"130100", enter},
                                  {"130101", rival},
                                  {"130102", prepared},
                                  {"130103", ready},
                                  {"130104", fight},
                                  {"130105", buff},
                                  {"130106", award},
                                  {"130107", visit},
                                  {"130108", noticeBoard},
                                  {"130109", rank},
                                  {"130110", lookUp},
                                  {"130111", oneKey}},
                     .tables = {writtenTable("yamenBuff"), writtenTable("yamenBuff_first"), writtenTable("yamenCombo"),
                                writtenTable("yamenCombo_reward")},
                     .newRole = seedVisits,
                     .veteran = openArena});

}  // namespace
}  // namespace tavorin::server

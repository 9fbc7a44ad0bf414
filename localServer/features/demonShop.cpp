/*
 * Trades points and gold for goods and pays the rank awards of the event. A purchase or exchange
 * checks its limit, charges, counts and only then gives, with the counts kept on the role as rows
 * of id and times. Places are not stored but worked out from the area's `demonTotals` at each
 * request. claimOf decides the claim state for both the list and the claim itself, so what is
 * shown and what is paid follow one rule.
 */
#include <cmath>

#include "base/household.h"
#include "base/players.h"
#include "base/writtenTables.h"
#include "features/demonHunt.h"

// The demon hunt's shop and points exchange, and its ranks with their awards once the event is tallied.
namespace tavorin::server::demon {
namespace {

constexpr int tokenBuyID = 1;
constexpr double riseOfExchange = 0.05;
constexpr int rankedPlaces = 50;

// Columns count from 1: the id, then the times. An id without a row counts as 0.
int countOf(const Json& rows, int id) {
    const Json* row = findRow(rows, 1, id);
    return row ? row->integer(2) : 0;
}

void countOne(Json& rows, int id) {
    if (Json* row = findRow(rows, 1, id)) {
        row->set(2, row->integer(2) + 1);
    } else {
        rows.push(Json::array({id, 1}));
    }
}

// Puts an empty array in place of anything else on first use. The reference points into the role's
// state, so countOne on it changes the stored counts.
Json& counts(Hunter& hunter, std::string_view name) {
    Json& rows = hunter.state().edit(name);
    if (!rows.isArray()) rows = Json::array();
    return rows;
}

Json shop(Call& call) {
    Hunter hunter(call);
    // The token's purchases count for the day, as its limit does.
    Json bought = counts(hunter, "buy");
    // Hunter sets `tokens` back each day while the rows of `buy` run on, so the token's row is
    // overwritten with the daily number for the reply.
    for (int i = 1; i <= bought.size(); ++i)
        if (bought[i].integer(1) == tokenBuyID) bought.edit(i).set(2, hunter.state().integer("tokens"));
    return Json::object({{"info", Json::array({hunter.state().amount("points"), call.role.amount("gold"),
                                               hunter.state().integer("tokens")})},
                         {"buy", bought},
                         {"exchange", counts(hunter, "exchange")}});
}

Json exchange(Call& call) {
    Hunter hunter(call);
    const int id = call.request.integer("exchangeID");
    const Json& row = call.row("demonExchange", id);
    Json& made = counts(hunter, "exchange");
    const int times = countOf(made, id);
    require(times < row.integer("limitTimes"), "已無可兌換次數！");
    // Each earlier exchange of the row adds 5 per cent, compounded and rounded up: a base of 100
    // costs 100, then 105, then 111 (from 110.25). Taking off 1e-9 keeps a tiny floating-point
    // excess over a whole number from costing a further point.
    const auto price =
        static_cast<Amount>(std::ceil(row.number("integral") * std::pow(1 + riseOfExchange, times) - 1e-9));
    // Has to come before the deduction below, which is a plain addition of a negative amount.
    require(hunter.state().amount("points") >= price, "積分不足");
    increase(hunter.state(), "points", -price);
    countOne(made, id);
    const Json given = give(call, parseAwards(row.list("rewardFormat")));
    return Json::object({{"info", Json::array({hunter.state().amount("points"), given})}});
}

Json buy(Call& call) {
    require(eventWindow(call).isRunning(call.now), "不在活動時間內無法購買");
    Hunter hunter(call);
    const int id = call.request.integer("buyID");
    const Json& row = call.row("demonShop", id);
    Json& madeRows = counts(hunter, "buy");
    const bool isToken = id == tokenBuyID;
    // The token's limit is of the day; the other rows' of the event.
    const int made = isToken ? hunter.state().integer("tokens") : countOf(madeRows, id);
    // A negative limit in the table means that there is none.
    require(row.integer("limitTimes") < 0 || made < row.integer("limitTimes"), "已達到購買上限");
    // Holds for the token whatever the table says, even if its row has no limit.
    if (isToken) require(made < mostTokens, "已達到購買上限");
    // The token's price rises with the day's purchases, so the third costs three times the row's
    // gold; other rows keep one price.
    take(call, AwardTuple::of(PlayerValue::gold, row.amount("gold") * (isToken ? made + 1 : 1)));
    countOne(madeRows, id);
    Json given = Json::array();
    // A token is just a counter that strengthens strikes, so nothing reaches the bag and `given`
    // stays empty.
    if (isToken) {
        increase(hunter.state(), "tokens");
    } else {
        given = give(call, parseAwards(row.list("rewardFormat")));
    }
    return Json::object({{"info", Json::array({call.role.amount("gold"), given, hunter.state().integer("tokens")})}});
}

/// The place of an id in a map of scores, from 1; 0 when absent.
int placeOf(const Json& scores, int id) {
    int place = 0;
    // Equal scores do not share a place; they follow the order that ranked() gives them.
    for (const auto& [score, key] : ranked(scores)) {
        ++place;
        if (key == id) return place;
    }
    return 0;
}

// The place is 0 for the unranked. State 1 means nothing to claim, 2 an award waiting and 3 an
// award already claimed.
struct Claim {
    int place = 0;
    int state = 1;
};

Claim claimOf(Call& call, Hunter& hunter, bool isAlliance) {
    const Json& totals = call.area["demonTotals"][isAlliance ? "alliances" : "players"];
    const int id = isAlliance ? hunter.allianceID() : hunter.userID();
    // An id of 0 is a role without an alliance, which has no place.
    const int place = id ? placeOf(totals, id) : 0;
    // Tested before the entitlement, so a paid award still shows as claimed after the claiming
    // time has ended.
    if (call.role["demonClaims"].flag(isAlliance ? "alliance" : "personal")) return {place, 3};
    // Place 50 still qualifies and 51 does not, and both the tally and the end of claiming are
    // checked.
    const bool isEntitled = place > 0 && place <= rankedPlaces && eventWindow(call).isTallied(call.now);
    return {place, isEntitled ? 2 : 1};
}

Json awardList(Call& call) {
    Hunter hunter(call);
    const Claim own = claimOf(call, hunter, false);
    const Claim alliance = claimOf(call, hunter, true);
    return Json::object({{"info", Json::array({Json::array({own.place, 0, own.state}),
                                               Json::array({alliance.place, 0, alliance.state})})}});
}

Json rankList(Call& call) {
    Hunter hunter(call);
    const bool isAlliance = call.request.integer("rankType") == 2;
    const Json& totals = call.area["demonTotals"][isAlliance ? "alliances" : "players"];
    Json rows = Json::array();
    for (const auto& [score, id] : ranked(totals)) {
        if (rows.size() >= rankedPlaces) break;
        std::string name;
        if (isAlliance) {
            // Only the role's own alliance has its name at hand; the others are shown by number.
            name = id == hunter.allianceID() ? call.role["alliance"].text("name", "本盟") : "聯盟" + std::to_string(id);
        } else if (const std::optional<Player> player = findPlayer(call, id)) {
            name = player->nickName;
        }
        rows.push(Json::array({name, 0, score}));
    }
    const int id = isAlliance ? hunter.allianceID() : hunter.userID();
    const std::string myName = isAlliance ? call.role["alliance"].text("name") : hunter.nickName();
    // The place comes from the whole map, so a role beyond the 50 listed still sees its own.
    return Json::object({{"my", Json::array({id ? placeOf(totals, id) : 0, id ? totals.amount(keyOf(id)) : 0, myName})},
                         {"rank", rows}});
}

/// The award of a place from rows {minRank, maxRank, rewardFormat}; `isGrouped` rows hold [group][1] lists.
Awards placeAward(const Call& call, std::string_view table, int place, bool isGrouped) {
    for (const Json& row : call.table(table).elements()) {
        // Both ends of a row's range count, and the first row that fits decides. A place that no
        // row covers yields an empty list.
        if (place < row.integer("minRank") || place > row.integer("maxRank")) continue;
        if (!isGrouped) return parseAwards(row.list("rewardFormat"));
        Awards awards;
        // The lists of all groups are joined into one, in table order.
        for (const Json& group : row.list("rewardFormat")) {
            const Awards list = parseAwards(group.list(1));
            awards.insert(awards.end(), list.begin(), list.end());
        }
        return awards;
    }
    return {};
}

Json claim(Call& call, bool isAlliance) {
    Hunter hunter(call);
    const Claim own = claimOf(call, hunter, isAlliance);
    // Only state 2 goes on; the message tells a repeated claim from one with nothing due.
    require(own.state == 2, own.state == 3 ? "獎勵已領取" : "暫無獎勵可領取");
    call.role.edit("demonClaims").set(isAlliance ? "alliance" : "personal", 1);
    // The alliance table is the one with grouped rows, so `isAlliance` also serves as `isGrouped`.
    const Awards awards =
        placeAward(call, isAlliance ? "demonAllianceAward" : "demonPerRankAward", own.place, isAlliance);
    return Json::object({{"reward", give(call, awards)}});
}

Json personalAward(Call& call) {
    return claim(call, false);
}

Json allianceAward(Call& call) {
    return claim(call, true);
}

// Also brings in tables that the hunt's other features read: `demonNPC` for opening boxes and
// `demonKillAward` for kills.
const Feature shopAndRanks({.commands = {{"091601", shop},
                                         {"091602", exchange},
                                         {"091603", buy},
                                         {"091610", awardList},
                                         {"091611", rankList},
                                         {"091612", personalAward},
                                         {"091613", allianceAward}},
                            .tables = {writtenTable("demonNPC"), writtenTable("demonShop"),
                                       writtenTable("demonExchange"), writtenTable("demonKillAward"),
                                       writtenTable("demonPerRankAward"), writtenTable("demonAllianceAward")}});

}  // namespace
}  // namespace tavorin::server::demon

/*
 * Sends the player on visits that end in meeting a wife, a gain, a loss or nothing. Each visit
 * costs stamina and luck, and the luck at the time of the draw decides how often a gain comes.
 * Luck is won back by relief, paid in silver or food, or by turning it, which costs gold once the
 * free turns are used. A visit tops luck up by automatic relief, draws a result, pays its cost,
 * applies the result and tops up again. Both visiting commands store the automatic settings first,
 * as the relief reads them from the role.
 */
#include <algorithm>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/snapshot.h"

namespace tavorin::server {
namespace {

// Relief is refused from here on, and the automatic target cannot be set above it. Only turning
// the luck aims higher, up to highestLuck.
constexpr int fullLuck = 90;
constexpr int highestLuck = 100;
constexpr int defaultAutoLuck = 80;
constexpr int luckPerVisit = 2;
constexpr int luckPerRelief = 2;
constexpr int luckPerTurn = 10;
constexpr Amount reliefStep = 20'000;
constexpr int staminaPill = 54;
constexpr int warmestGreeting = 5;
/// In per cent. Of the other visits, as many bring a gain as the luck is high.
constexpr int wifeChance = 35;
/// How many of the wives yet to be won are out and about at a time.
constexpr int courtedAtOnce = 2;

// The numbers are sent to the client and are read back from queued results, so their order must
// not change.
enum class FindType { wife = 1, gain, loss, nothing };
// Stored in the role as a number. takeSettings takes `food` as the highest value, so it must stay
// last.
enum class AutoType { none, both, silver, food };

Stock luckOf(Call& call) {
    return {call.role.edit("luck"), call.now, fullLuck, 15 * minute};
}

// The size of the stock comes from the VIP row, so it can differ from player to player.
Stock staminaOf(Call& call) {
    return {call.role.edit("stamina"), call.now, vipRow(call).integer("physical"), 30 * minute};
}

Json baseInfo(Call& call) {
    const Json& role = call.role;
    return Json::array({luckOf(call).toJson(), staminaOf(call).toJson(),
                        Json::array({role["daily"].integer("reliefs"), role["daily"].integer("luckTurns")}),
                        Json::array({role.amount("food"), role.amount("money")}),
                        Json::array({role.integer("autoLuck", defaultAutoLuck), role.integer("autoType")})});
}

void requireOpen(const Call& call) {
    require(call.role.integer("officeLV") >= visitOfficeLV, "官品不足，尋訪尚未開啟");
}

// The price grows with each relief of the day: 20,000 for the first, 40,000 for the second, 60,000
// for the third. Silver and food share the one counter.
AwardTuple reliefPrice(Call& call, PlayerValue resource) {
    return AwardTuple::of(resource, reliefStep * (1 + daily(call).integer("reliefs")));
}

void relieve(Call& call, PlayerValue resource) {
    require(luckOf(call).points() < fullLuck, "運勢大于90，無法賑災");
    take(call, reliefPrice(call, resource));
    // Must follow the payment, because reliefPrice reads this counter. Raised earlier, it would
    // make the first relief cost 40,000.
    increase(daily(call), "reliefs");
    luckOf(call).add(luckPerRelief);
}

void turnLuck(Call& call) {
    const int luck = luckOf(call).points();
    require(luck < highestLuck, "運勢已達上限");
    // The count includes this turn: with freeLuck at 1, the first turn of the day is free and the
    // second costs gold.
    if (increase(daily(call), "luckTurns") > vipRow(call).integer("freeLuck")) {
        const auto& bands = call.table("findLuckGold").elements();
        // Takes the first band whose upper end reaches the luck, so the bands must be listed from
        // low to high.
        const auto band = std::ranges::find_if(bands, [&](const Json& row) { return luck <= row.integer("max"); });
        require(band != bands.end(), "無法轉運");
        take(call, AwardTuple::of(PlayerValue::gold, band->amount("luckGold")));
    }
    // At 95 only 5 is added, so the total ends at 100.
    luckOf(call).add(std::min(luckPerTurn, highestLuck - luck));
}

/// Silver goes before food, and the relief ends when neither will do.
void relieveAutomatically(Call& call) {
    const AutoType autoType{call.role.integer("autoType")};
    const auto relieveWith = [&](PlayerValue resource, AutoType kind) {
        if (autoType != kind && autoType != AutoType::both) return;
        // Luck and price are both read anew in each round, as every relief changes them. The
        // target is at most 90, so luck below it always passes the check in `relieve`.
        while (luckOf(call).points() < call.role.integer("autoLuck")) {
            const AwardTuple price = reliefPrice(call, resource);
            // Ends quietly when the player cannot pay, so that a visit is not refused for want of
            // relief.
            if (held(call.role, price) < price.amount) return;
            relieve(call, resource);
        }
    };
    relieveWith(PlayerValue::money, AutoType::silver);
    relieveWith(PlayerValue::food, AutoType::food);
}

Row resultRow(FindType type, const Json& award = Json::array()) {
    return Json::array({static_cast<int>(type), award});
}

// Goes through the table in its order and keeps the first two who qualify. When one of them is
// won, the next in the table takes her place.
std::vector<int> wivesToCourt(const Call& call) {
    std::vector<int> ids;
    for (const Json& wife : call.table("wife").elements()) {
        const int wifeID = wife.integer("wifeID");
        const bool isMetOnVisits = wife.text("unLock").find("尋訪") != std::string::npos;
        if (isMetOnVisits && !hasWife(call.role, wifeID) && std::ssize(ids) < courtedAtOnce) ids.push_back(wifeID);
    }
    return ids;
}

/// As often one of the player's own as one to be won, who is the more willing the more often they have met.
Row drawWife(Call& call) {
    std::vector<int> ids = wivesToCourt(call);
    // With nobody left to win, the choice is always among the player's own. The coin can also fall
    // on them when there are none, and then the visit brings nothing.
    if (ids.empty() || call.random(0, 1) == 0) ids = idsOf(call.role["wives"]);
    if (ids.empty()) return resultRow(FindType::nothing);
    const int wifeID = ids[call.random(0, std::ssize(ids) - 1)];
    // After two greetings she is willing on a draw of 1 or 2 out of 5, after five on every draw,
    // and before the first on none. A wife already won always counts as willing.
    const bool isWilling =
        hasWife(call.role, wifeID) || call.role["greetings"].integer(wifeID) >= call.random(1, warmestGreeting);
    return resultRow(FindType::wife, Json::array({wifeID, isWilling ? 1 : 0}));
}

Row drawResult(Call& call) {
    // Results queued in the role go before chance, one for each visit. The front is copied before
    // it is erased, since a reference to it would no longer hold.
    if (auto& fixed = call.role.edit("nextVisits").editElements(); !fixed.empty()) {
        const Row result = fixed.front();
        fixed.erase(fixed.begin());
        return result;
    }
    if (call.random(1, 100) <= wifeChance) return drawWife(call);
    const PlayerValue resource{call.random(1, 3)};
    // At office level 4, a draw of 20 makes a stake of 8,000.
    const auto stake = AwardTuple::of(resource, call.random(10, 30) * 100 * call.role.amount("officeLV"));
    // At a luck of 70, 70 in 100 of the visits that reach this line bring a gain.
    if (call.random(1, highestLuck) <= luckOf(call).points()) return resultRow(FindType::gain, toJson(Awards{stake}));
    // A loss is half the stake, but no more than the player has: from a stake of 8,000 it is
    // 4,000, or 1,500 if that is all there is.
    const Amount lost = std::min(stake.amount / 2, held(call.role, stake));
    // With nothing to lose the visit ends in nothing; otherwise a coin spares the player half the
    // time.
    if (lost == 0 || call.random(0, 1) == 0) return resultRow(FindType::nothing);
    return resultRow(FindType::loss, toJson(Awards{stake.withAmount(lost)}));
}

// A wife already won gains one favour, a willing one joins, and any other is one greeting nearer.
// The greetings stop at warmestGreeting, which a queued result could otherwise push past.
void meetWife(Call& call, int wifeID, bool isWilling) {
    if (hasWife(call.role, wifeID)) {
        give(call, AwardTuple::of(wifeID, WifeAward::favor, 1));
    } else if (isWilling) {
        addWife(call, wifeID);
    } else if (call.role["greetings"].integer(wifeID) < warmestGreeting) {
        increase(call.role.edit("greetings"), keyOf(wifeID));
    }
}

Row visit(Call& call) {
    relieveAutomatically(call);
    // Drawn before luck is spent, so the two points that this visit costs do not lower its own
    // odds.
    const Row result = drawResult(call);
    staminaOf(call).spend(1, "體力不足");
    luckOf(call).spend(luckPerVisit, "運勢不足");
    // Result rows count from 1: first the type, then the award. For a wife the second entry holds
    // her id and whether she is willing.
    const FindType type{result.integer(1)};
    if (type == FindType::wife) meetWife(call, result[2].integer(1), result[2].flag(2));
    if (type == FindType::gain) give(call, parseAwards(result.list(2)));
    if (type == FindType::loss) take(call, parseAwards(result.list(2)));
    // Repeated so that silver or food just gained can be used, and so that the reply shows the
    // luck after relief.
    relieveAutomatically(call);
    countDeed(call, "visit");
    return result;
}

// Also checks that visits are open, which both visiting commands leave to this call. The clamps
// keep autoType a valid AutoType and autoLuck between 1 and 90, as the automatic relief needs.
void takeSettings(Call& call) {
    requireOpen(call);
    call.role.set("autoType", std::clamp(call.request.integer("autoType"), 0, static_cast<int>(AutoType::food)));
    call.role.set("autoLuck", std::clamp(call.request.integer("autoLuck"), 1, fullLuck));
}

Json enter(Call& call) {
    requireOpen(call);
    Json wives = Json::array();
    for (const int wifeID : idsOf(call.role["greetings"])) {
        wives.push(Json::array({wifeID, call.role["greetings"][wifeID]}));
    }
    return Json::object({{"info", baseInfo(call)}, {"wives", wives}});
}

Json visitOnce(Call& call) {
    takeSettings(call);
    const Row result = visit(call);
    return Json::object({{"reward", result}, {"info", baseInfo(call)}});
}

Json visitWithAllStamina(Call& call) {
    takeSettings(call);
    // The first visit is made without a look at the stamina, so a player with none is refused by
    // `visit` instead of getting an empty list.
    Json results = Json::array({visit(call)});
    while (staminaOf(call).points() > 0) results.push(visit(call));
    return Json::object({{"reward", results}, {"info", baseInfo(call)}});
}

Json restoreStamina(Call& call) {
    requireOpen(call);
    require(call.request.integer("propID") == staminaPill, "該道具無法恢復體力");
    // The pill fills the whole stock, and is accepted only when no stamina is left.
    require(staminaOf(call).points() == 0, "體力尚未用完");
    take(call, AwardTuple::prop(staminaPill));
    staminaOf(call).refill();
    return Json::object({{"prop", Json::array({propCount(call.role, staminaPill)})}, {"info", baseInfo(call)}});
}

Json raiseLuck(Call& call) {
    requireOpen(call);
    const PlayerValue resource{call.request.integer("reliefType")};
    // Gold means turning the luck; silver and food mean relief. Any other number in the request is
    // refused before a price is made from it.
    if (resource == PlayerValue::gold) {
        turnLuck(call);
    } else {
        require(resource == PlayerValue::money || resource == PlayerValue::food, "無法以此賑災");
        relieve(call, resource);
    }
    const Json& role = call.role;
    return Json::object({{"source", Json::array({role.amount("money"), role.amount("food"), role.amount("gold")})},
                         {"info", baseInfo(call)}});
}

// Starts with luck already spent and two greetings for each wife on offer, so she is willing on 2
// draws out of 5.
void startAsVeteran(Call& call) {
    luckOf(call).spend(20, "");
    for (const int wifeID : wivesToCourt(call)) call.role.edit("greetings").set(keyOf(wifeID), 2);
}

const Feature visits({.commands = {{"160100", enter},
                                   {"160101", visitOnce},
                                   {"160102", restoreStamina},
                                   {"160103", raiseLuck},
                                   {"160104", visitWithAllStamina}},
                      .veteran = startAsVeteran});

}  // namespace
}  // namespace tavorin::server

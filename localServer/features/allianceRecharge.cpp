/*
 * Works out how far the members' recharges have carried the alliance and lets each member claim
 * every reached tier once. All commands start from totalsOf, a fresh sum over the member list, so
 * no running total is stored. Claims live in the alliance's own record under "rechargeClaims", one
 * list per tier, and that list serves both as the mark of who has claimed and as the count held
 * against the member limit. A claim has to pass the window, the tier, the total, the claimant and
 * the count before a row is added and the reward given.
 */
#include "base/activityWindows.h"
#include "base/awards.h"
#include "features/allianceWorld.h"

// The alliance recharge: tiers that the members' recharges together reach, each claimed once by as many members as
// the alliance may hold.
namespace tavorin::server::alliance {
namespace {

/// What the other members of a computer's or a founded alliance are taken to have recharged.
constexpr Amount othersRecharge = 30;

struct Totals {
    Amount amount = 0;
    int payers = 0;
};

// Only the caller's recharge is read from a role; every other member counts as 30. With 12 members
// and a caller who paid 100, the amount is 11 * 30 + 100 = 430 with 12 payers; had the caller paid
// nothing, it would be 330 with 11.
Totals totalsOf(Call& call, const Json& alliance) {
    Totals totals;
    for (const Json& member : alliance.list("members")) {
        const bool isSelf = member["userID"] == call.role["userID"];
        const Amount paid = isSelf ? call.role.amount("RMB") : othersRecharge;
        totals.amount += paid;
        if (paid > 0) ++totals.payers;
    }
    return totals;
}

const Json* windowOf(const Call& call) {
    const Json::Array& windows = activityWindowsOf(call, 13).elements();
    return windows.empty() ? nullptr : &windows.front();
}

// Creates the tier's list when it is missing, so even a mere look writes to the alliance, which is
// why the readers here need it non-const.
Json& claimsOf(Json& alliance, int tier) {
    Json& claims = alliance.edit("rechargeClaims").edit(std::to_string(tier));
    if (!claims.isArray()) claims = Json::array();
    return claims;
}

int limitOf(const Call& call, const Json& alliance) {
    return call.table("alliance")[alliance.integer("lv", 1)].integer("maxNum");
}

// A tier of rewardType 2 counts payers, any other the amount, and both are held against the same
// "rechargeMoney" column.
bool isReached(const Json& tier, const Totals& totals) {
    const Amount value = tier.integer("rewardType") == 2 ? totals.payers : totals.amount;
    return value >= tier.amount("rechargeMoney");
}

// The 2 is the place of the userID in a claim row, counted from 1, so it must follow the order in
// which claim() writes the row.
bool hasClaimed(Call& call, Json& alliance, int tier) {
    return findRow(claimsOf(alliance, tier), 2, call.role["userID"]) != nullptr;
}

Json enter(Call& call) {
    Json& alliance = ownAlliance(call);
    const Totals totals = totalsOf(call, alliance);
    Json claimed = Json::array();
    Json states = Json::array();
    for (const Json& tier : call.table("allianceRecharge").elements()) {
        const int id = tier.integer("rechargeLevel");
        if (hasClaimed(call, alliance, id)) claimed.push(id);
        states.push(Json::array({id, claimsOf(alliance, id).size(), limitOf(call, alliance)}));
    }
    // Applies the same rule as totalsOf, so that the rank has as many rows as the payers reported
    // in "info".
    Json payers = Json::array();
    for (const Json& member : alliance.list("members")) {
        const bool isSelf = member["userID"] == call.role["userID"];
        const Amount paid = isSelf ? call.role.amount("RMB") : othersRecharge;
        if (paid > 0) payers.push(Json::array({nickNameOf(call, member.integer("userID")), paid, member["position"]}));
    }
    return Json::object(
        {{"info", Json::array({totals.amount, totals.payers, claimed})}, {"receiveInfo", states}, {"rank", payers}});
}

Json claim(Call& call) {
    const Json* window = windowOf(call);
    // The start belongs to the window and the end does not.
    require(window && call.now >= window->amount("aStart") && call.now < window->amount("iEnd"), "活動已結束");
    Json& alliance = ownAlliance(call);
    const int id = call.request.integer("levelID");
    const Json* tier = findRow(call.table("allianceRecharge"), "rechargeLevel", id);
    require(tier != nullptr, "檔次不存在");
    require(isReached(*tier, totalsOf(call, alliance)), "尚未達成");
    require(!hasClaimed(call, alliance, id), "已領取");
    Json& claims = claimsOf(alliance, id);
    require(claims.size() < limitOf(call, alliance), "本檔獎勵已全部被領取");
    // The row is added only after the last check, as it uses up one of the tier's places.
    claims.push(Json::array({call.role["nickName"], call.role["userID"], call.now}));
    const Awards reward = parseAwards(tier->list("rewardFormat"));
    give(call, reward);
    return Json::object({{"reward", toJson(reward)}});
}

Json record(Call& call) {
    Json& alliance = ownAlliance(call);
    const int id = call.request.integer("levelID");
    const Json* tier = findRow(call.table("allianceRecharge"), "rechargeLevel", id);
    // An unknown or unreached tier answers with two empty lists instead of a refusal.
    if (!tier || !isReached(*tier, totalsOf(call, alliance))) {
        return Json::object({{"info", Json::array()}, {"receive", Json::array()}});
    }
    const Json& claims = claimsOf(alliance, id);
    return Json::object({{"info", Json::array({claims.size(), limitOf(call, alliance)})}, {"receive", claims}});
}

const Feature feature({.commands = {{"181000", enter}, {"181001", claim}, {"181003", record}}});

}  // namespace

/// The tiers that the player may claim now, for the hall's red dot.
Json claimableTiers(Call& call) {
    Json tiers = Json::array();
    // Uses findAlliance rather than ownAlliance, so a player without an alliance gets an empty
    // list and no refusal.
    Json* alliance = findAlliance(call, allianceIDOf(call.role));
    if (!alliance) return tiers;
    const Totals totals = totalsOf(call, *alliance);
    for (const Json& tier : call.table("allianceRecharge").elements()) {
        const int id = tier.integer("rechargeLevel");
        if (isReached(tier, totals) && !hasClaimed(call, *alliance, id) &&
            claimsOf(*alliance, id).size() < limitOf(call, *alliance))
            tiers.push(id);
    }
    return tiers;
}

}  // namespace tavorin::server::alliance

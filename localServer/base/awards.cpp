/*
 * Carries out award tuples on the role, and takes costs by the same route. `give` sends each tuple
 * to the function for its kind, which changes the role's record. `take` first checks the amount
 * against `held`, then gives the tuple with its sign reversed. The giving functions must therefore
 * cope with negative amounts.
 */
#include "base/awards.h"

#include <algorithm>
#include <array>

#include "base/household.h"

namespace tavorin::server {
namespace {

struct Resource {
    PlayerValue value;
    const char* key;
    const char* name;
};

// The one list of what can be paid as a resource: giving, holding, refusing and the `spent` tally
// all look here. The names appear in refusals shown to the player.
constexpr std::array resources = {
    Resource{PlayerValue::soldier, "soldier", "士兵"}, Resource{PlayerValue::money, "money", "銀兩"},
    Resource{PlayerValue::food, "food", "糧草"},       Resource{PlayerValue::gold, "gold", "元寶"},
    Resource{PlayerValue::exp, "exp", "政績"},
};

const Resource* findResource(const AwardTuple& award) {
    const auto found = std::ranges::find_if(resources, [&](const Resource& each) { return award.is(each.value); });
    return found == resources.end() ? nullptr : &*found;
}

void giveToPlayer(Json& role, const AwardTuple& award) {
    if (const Resource* resource = findResource(award)) {
        // Never falls below 0, even if a negative award is larger than what is held.
        role.set(resource->key, std::max<Amount>(0, role.amount(resource->key) + award.amount));
    }
    if (award.is(PlayerValue::officeLV)) increase(role, "officeLV", award.amount);
    // The amount here is an id that replaces the old one, unlike the office level above, which is
    // raised by it.
    if (award.is(PlayerValue::honorID)) role.set("honorID", award.amount);
    if (award.is(PlayerValue::figureID)) role.set("figureID", award.amount);
}

void giveProp(Call& call, const AwardTuple& award) {
    const bool hasLifetime = call.row("props", award.id).flag("isExpired");
    increase(call.role.edit("props"), keyOf(award.id), award.amount);
    // One time is kept for each propID, so a new piece renews the lifetime of those already held.
    // Taking a prop comes here with a negative amount and leaves the time alone.
    if (hasLifetime && award.amount > 0) call.role.edit("propTimes").set(keyOf(award.id), call.now);
}

void giveToServant(Call& call, const AwardTuple& award) {
    // Unlocking comes first, so that the check below finds the new servant.
    if (award.is(ServantAward::unlock)) addServant(call, award.id);
    // An award for a servant the role does not own changes nothing.
    if (!hasServant(call.role, award.id)) return;
    Json& servant = requireServant(call, award.id);
    // `sub` may be the code of a pill, which is counted under its propID, or one of the
    // ServantAward values below.
    if (const auto pill = findPillByCode(award.sub)) increase(servant.edit("pills"), keyOf(pill->propID), award.amount);
    if (award.is(ServantAward::lv)) increase(servant, "lv", award.amount);
    if (award.is(ServantAward::exp)) increase(servant, "exp", award.amount);
    if (award.is(ServantAward::bookExp)) increase(servant, "bookExp", award.amount);
    if (award.is(ServantAward::skillExp)) increase(servant, "skillExp", award.amount);
}

void giveToWife(Call& call, const AwardTuple& award) {
    if (!hasWife(call.role, award.id)) return;
    Json& wife = requireWife(call, award.id);
    if (award.is(WifeAward::favor)) increase(wife, "favor", award.amount);
    if (award.is(WifeAward::charm)) increase(wife, "charm", award.amount);
    if (award.is(WifeAward::exp)) increase(wife, "exp", award.amount);
}

void giveProductionLevel(Json& role, const AwardTuple& award) {
    if (ProductionAward{award.id} == ProductionAward::moneyLV) increase(role, "moneyLV", award.amount);
    if (ProductionAward{award.id} == ProductionAward::foodLV) increase(role, "foodLV", award.amount);
}

}  // namespace

Json give(Call& call, const Awards& awards) {
    for (const AwardTuple& award : awards) {
        switch (award.kind) {
            case AwardKind::player: giveToPlayer(call.role, award); break;
            case AwardKind::prop: giveProp(call, award); break;
            case AwardKind::servant: giveToServant(call, award); break;
            case AwardKind::wife: giveToWife(call, award); break;
            case AwardKind::production: giveProductionLevel(call.role, award); break;
            // Other kinds leave the role as it is, yet still appear in the reply.
            default: break;
        }
    }
    return toJson(awards);
}

void take(Call& call, const Awards& costs) {
    // Costs are taken one by one, so a repeated cost meets what the earlier one left: with 50
    // held, 30 and 30 is refused at the second.
    for (const AwardTuple& cost : costs) take(call, cost);
}

void take(Call& call, const AwardTuple& cost) {
    // The sign is reversed below, so a negative cost would otherwise be a gift.
    require(cost.amount >= 0, "數量有誤");
    const Resource* resource = findResource(cost);
    const std::string name = resource ? resource->name : "道具";
    // `held` gives 0 for kinds other than resources and props, so any positive cost of those is
    // refused.
    require(held(call.role, cost) >= cost.amount, name + "不足");
    give(call, cost.withAmount(-cost.amount));
    // What was spent of each resource, for the ranking sprints.
    if (resource) increase(call.role.edit("spent"), resource->key, cost.amount);
}

Amount held(const Json& role, const AwardTuple& what) {
    if (const Resource* resource = findResource(what)) return role.amount(resource->key);
    return what.kind == AwardKind::prop ? propCount(role, what.id) : 0;
}

Amount propCount(const Json& role, int propID) {
    return role["props"].amount(propID);
}

Time propTime(const Json& role, int propID) {
    // A prop with no recorded time counts as received when the role was created.
    return role["propTimes"].amount(propID, role.amount("createdAt"));
}

bool isPropValid(const Call& call, const Json& role, int propID) {
    if (propCount(role, propID) <= 0) return false;
    const Json& prop = call.table("props")[propID];
    // A prop received on Monday at 10:00 with 86,400 seconds runs out on Tuesday at 10:00, but
    // stays valid up to the midnight that ends Tuesday.
    return !prop.flag("isExpired") ||
           call.now <= startOfDay(propTime(role, propID) + prop.amount("expiredSeconds")) + day;
}

}  // namespace tavorin::server

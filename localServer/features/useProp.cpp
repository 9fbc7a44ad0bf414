/*
 * Uses up props, or puts costumes on and off, and hands out what comes of it. A costume goes to
 * `wear` and any other prop to `consume`, which takes the props first and then looks for a special
 * effect, listed contents or a head figure. Each path returns its awards instead of giving them,
 * and useProp gives them all in one place and puts the outcome in the reply.
 */
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/propUse.h"
#include "data/tables/propTables.h"

namespace tavorin::server {
namespace {

// Bounds the loop in contentsOf, which makes its draws anew for each prop used.
constexpr int mostAtOnce = 1000;
constexpr int stewardCostume = 99;
constexpr int specialHeadOffset = 10'000;

// The empty list is refused first, as there would be nothing to draw from. With three ids, a draw
// of 1 to 3 becomes index 0 to 2.
int anyOf(Call& call, const std::vector<int>& ids) {
    require(!ids.empty(), "沒有可使用的對象");
    return ids[call.random(1, static_cast<int>(ids.size())) - 1];
}

/// Gives an award to nobody in particular its servant or wife.
AwardTuple addressed(Call& call, AwardTuple award) {
    // Tested before the id is filled in, so a prop that unlocks a servant is refused when that
    // servant is already there.
    require(!award.is(ServantAward::unlock) || !hasServant(call.role, award.id), "已擁有該門客");
    if (award.id != 0) return award;
    if (award.kind == AwardKind::wife) award.id = anyOf(call, idsOf(call.role["wives"]));
    if (award.kind == AwardKind::servant) {
        // The player may name the servant in `attach`; otherwise one is drawn. Either way the id
        // is checked below, since the named one comes from the request.
        const std::optional<int> chosen = call.request.optionalInteger("attach");
        award.id = chosen ? *chosen : anyOf(call, idsOf(call.role["servants"]));
        requireServant(call, award.id);
    }
    return award;
}

void addTo(Awards& sums, const AwardTuple& award) {
    // Gives the sum the amount of the award before comparing, so the two match when they differ in
    // amount alone. Thus 30 and 20 of one thing for one receiver become a single 50.
    const auto isSame = [&](const AwardTuple& sum) { return sum.withAmount(award.amount) == award; };
    const auto same = std::ranges::find_if(sums, isSame);
    if (same == sums.end()) return sums.push_back(award);
    same->amount += award.amount;
}

Awards contentsOf(Call& call, const Json& prop, int count) {
    const Json& choices = prop["givesOneOf"];
    Awards awards;
    for (int use = 0; use < count; ++use) {
        for (const Row& award : prop.list("gives")) addTo(awards, addressed(call, parseAward(award)));
        // Lists of this kind count from 1, so the draw is used as the index without taking 1 off.
        if (choices.size() > 0) addTo(awards, addressed(call, parseAward(choices[call.random(1, choices.size())])));
    }
    require(!awards.empty(), "該道具無法使用");
    return awards;
}

/// Puts a costume on, or takes the worn one off. Neither uses it up.
Awards wear(Call& call, int propID) {
    require(isPropValid(call, call.role, propID), "尚未擁有該時裝，或已過期");
    // Gives 0, for nothing worn, when the prop is the one already on, and the id of the prop
    // otherwise.
    const auto toggled = [&](const char* key) { return call.role.integer(key) == propID ? 0 : propID; };
    // This change travels as an award and takes effect when useProp gives it. The steward's
    // costume is set on the role directly and so returns no awards.
    if (propID != stewardCostume) return {AwardTuple::of(PlayerValue::honorID, toggled("honorID"))};
    call.role.set("huaAnFigureID", toggled("huaAnFigureID"));
    return {};
}

Awards consume(Call& call, const Json& prop, int count) {
    const int propID = prop.integer("propID");
    take(call, AwardTuple::prop(propID, count));
    countDeed(call, "useProp", count);

    // A special effect goes before the status in the table, so a prop with both never reaches
    // contentsOf.
    const auto effect = std::ranges::find(PropUse::all(), propID, &PropEffect::propID);
    if (effect != PropUse::all().end()) return (*effect)->use(call, count);
    const PropStatus status{prop.integer("status")};
    if (status == PropStatus::usable) return contentsOf(call, prop, count);
    require(status == PropStatus::specialHead, "該道具無法使用");
    // Prop 120 would be worn as figure 10,120.
    call.role.set("figureID", propID + specialHeadOffset);
    return {};
}

Json useProp(Call& call) {
    const int propID = call.request.integer("propID");
    const int count = call.request.integer("num");
    require(count >= 1 && count <= mostAtOnce, "使用數量不正確");
    const Json& prop = call.row("props", propID);
    const bool isCostume = PropStatus{prop.integer("status")} == PropStatus::costume;
    const Awards awards = isCostume ? wear(call, propID) : consume(call, prop, count);
    // Counted after the prop is spent but before the awards are given.
    const Amount left = propCount(call.role, propID);
    return Json::object({{"info", Json::array({left, give(call, awards)})}});
}

const Feature feature({.commands = {{"050100", useProp}}});

}  // namespace
}  // namespace tavorin::server

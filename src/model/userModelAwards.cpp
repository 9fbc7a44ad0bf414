/*
 * Applies awards and costs to the player's state, and puts names to them for display. `award`
 * chooses a target by the tuple's kind, then by its id or sub, and amounts are written through
 * `add` or `clampTo`, which keep them within the field's type. A cost is an award with its sign
 * turned, so `reduce` follows the same lock checks and side effects. It does not ask `canAfford`:
 * a cost above the holding simply takes a resource down to 0.
 */
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "data/clientData.h"
#include "model/userModel.h"
#include "util/common.h"

namespace tavorin {
namespace {

/// The nearest value that a field of this type can hold: amounts come from outside, and may be absurd.
template <class Field>
Field clampTo(double value) {
    // The limits are those of `Field`, but the comparison is made in `Amount`, before the cast:
    // for an int, 3,000,000,000 becomes 2,147,483,647 instead of wrapping round.
    const Amount held = common::getIntPart(value);
    return static_cast<Field>(
        std::clamp<Amount>(held, std::numeric_limits<Field>::min(), std::numeric_limits<Field>::max()));
}

template <class Field>
void add(Field& field, Amount amount) {
    // Summing as double keeps two huge values from overflowing before the clamp. Whole numbers
    // stay exact up to 2^53, far above `resourceMax`.
    field = clampTo<Field>(static_cast<double>(field) + amount);
}

void addToResource(Amount& resource, Amount amount) {
    add(resource, amount);
    // `add` alone would allow a negative result: 50 held less a cost of 80 leaves 0 here, not -30.
    // Experience and prop counts do not have this floor.
    resource = std::max<Amount>(resource, 0);
}

// A servant tuple's `sub` has two readings: a key of this index means a pill, any other value a
// `ServantAward`. Callers must therefore try the pill first.
const ServantPill* pillOf(const AwardTuple& tuple) {
    return lookUp(clientData().data().servantPropsIndex, tuple.sub);
}

std::string servantAwardName(const AwardTuple& tuple) {
    if (const ServantPill* pill = pillOf(tuple)) {
        // Three pills worth 5 points each are shown as +15.
        const Amount points = common::getIntPart(static_cast<double>(pill->value) * tuple.amount);
        return fmt::format("{}屬性+{}", getSpecialtyName(pill->specialtyID), points);
    }
    switch (ServantAward{tuple.sub}) {
        case ServantAward::lv: return "等級";
        case ServantAward::exp: return "經驗";
        case ServantAward::bookExp: return "書籍經驗";
        case ServantAward::skillExp: return "技能經驗";
        // An unlock, or a sub without a case, shows the servant's own name.
        default: return ServantModel::getName(tuple.id);
    }
}

std::string wifeAwardName(WifeAward what) {
    switch (what) {
        case WifeAward::favor: return "親密度";
        case WifeAward::charm: return "魅力值";
        case WifeAward::exp: return "紅顏經驗";
    }
    return "";
}

}  // namespace

void UserModel::award(const AwardTuple& tuple) {
    switch (tuple.kind) {
        case AwardKind::player: return awardPlayerValue(PlayerValue{tuple.id}, tuple.amount);
        case AwardKind::prop: return awardProp(tuple.id, tuple.amount);
        case AwardKind::servant: return awardServant(tuple);
        case AwardKind::wife: return awardWife(tuple);
        case AwardKind::production: return awardProduction(ProductionAward{tuple.id}, tuple.amount);
        default: return;
    }
}

void UserModel::award(const Awards& tuples) {
    // Order matters: an unlock must stand before other awards to the same servant, which a locked
    // record ignores.
    for (const AwardTuple& tuple : tuples) award(tuple);
}

void UserModel::reduce(const AwardTuple& cost) {
    award(cost.withAmount(-cost.amount));
}

void UserModel::reduce(const Awards& costs) {
    for (const AwardTuple& cost : costs) reduce(cost);
}

void UserModel::awardPlayerValue(PlayerValue value, Amount amount) {
    switch (value) {
        case PlayerValue::soldier: return addToResource(data.soldier, amount);
        case PlayerValue::money: return addToResource(data.money, amount);
        case PlayerValue::food: return addToResource(data.food, amount);
        case PlayerValue::gold: return addToResource(data.gold, amount);
        case PlayerValue::exp: return add(data.exp, amount);
        case PlayerValue::officeLV: return add(data.officeLV, amount);
        case PlayerValue::allianceExp: return add(data.alliance.exp, amount);
        case PlayerValue::allianceWealth: return add(data.alliance.wealth, amount);
        case PlayerValue::allianceContribution:
            add(data.alliance.contribution, amount);
            add(data.alliance.contributionAll, amount);
            return;
        // For the honour and the figure the amount is the id to put on, so it replaces the old
        // value instead of adding to it.
        case PlayerValue::honorID: data.honorID = clampTo<int>(amount); return;
        case PlayerValue::figureID: data.figureID = clampTo<int>(amount); return;
    }
}

void UserModel::awardProp(int propID, Amount count) {
    PropModel* record = prop(propID);
    if (!record) return;
    add(record->number, count);
    record->getTime = timelib::getCurTime();
    // `try_emplace` leaves an existing declaration untouched and only makes an empty one for a
    // title that has none. Until the scene data has arrived there is nowhere to note it.
    if (isHonorSay(propID) && sceneData.propSceneEnterData) sceneData.propSceneEnterData->decl.try_emplace(propID);
}

void UserModel::awardServant(const AwardTuple& tuple) {
    ServantModel* record = servant(tuple.id);
    if (!record) return;
    // Whatever else is sent to a locked servant is dropped, not kept for later.
    if (record->isLock) {
        if (tuple.is(ServantAward::unlock)) unLockServant(tuple.id);
        return;
    }
    // A pill taken for the first time starts from 0, as the map creates its entry here.
    if (const ServantPill* pill = pillOf(tuple)) return add(record->props[pill->propID], tuple.amount);
    switch (ServantAward{tuple.sub}) {
        case ServantAward::lv: return add(record->lv, tuple.amount);
        case ServantAward::exp: return add(record->exp, tuple.amount);
        case ServantAward::bookExp: return add(record->bookExp, tuple.amount);
        case ServantAward::skillExp: return add(record->skillExp, tuple.amount);
        case ServantAward::unlock: return;
    }
}

void UserModel::awardWife(const AwardTuple& tuple) {
    WifeModel* record = wife(tuple.id);
    // No tuple unlocks a wife; that is left to `setUnLock` and `initUnlockWife`.
    if (!record || record->isLock) return;
    switch (WifeAward{tuple.sub}) {
        case WifeAward::charm: return add(record->charm, tuple.amount);
        case WifeAward::exp: return add(record->exp, tuple.amount);
        case WifeAward::favor:
            add(record->favor, tuple.amount);
            // Skills work from a certain favour, so a gain may open one and a cost may close one.
            // Charm and experience have no part in the bonuses and need no recount.
            initWifeAdd();
            return;
    }
}

void UserModel::awardProduction(ProductionAward production, Amount levels) {
    switch (production) {
        case ProductionAward::moneyLV: return add(data.moneyLV, levels);
        case ProductionAward::foodLV: return add(data.foodLV, levels);
    }
}

Amount UserModel::getCurNumber(const AwardTuple& tuple) const {
    if (tuple.kind == AwardKind::prop) {
        const PropModel* record = lookUp(data.props, tuple.id);
        return record ? record->number : 0;
    }
    if (tuple.kind != AwardKind::player) return 0;
    switch (PlayerValue{tuple.id}) {
        case PlayerValue::soldier: return data.soldier;
        case PlayerValue::money: return data.money;
        case PlayerValue::food: return data.food;
        case PlayerValue::gold: return data.gold;
        case PlayerValue::exp: return data.exp;
        // Office level and alliance values are not counted here, so `canAfford` refuses any
        // positive cost in them.
        default: return 0;
    }
}

std::string UserModel::getFormatName(const AwardTuple& tuple) const {
    switch (tuple.kind) {
        case AwardKind::player: return valueOr(clientData().data().baseAttr, tuple.id).name;
        case AwardKind::prop: return PropModel::getPropName(tuple.id);
        case AwardKind::servant: return servantAwardName(tuple);
        case AwardKind::wife: return wifeAwardName(WifeAward{tuple.sub});
        default: return "";
    }
}

}  // namespace tavorin

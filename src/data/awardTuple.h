#pragma once

#include <vector>

#include "engine/core/json.h"

namespace tavorin {

/// What the `id` of an award tuple names.
enum class AwardKind { none = 0, player = 1, prop = 2, servant = 3, wife = 4, child = 5, production = 6 };

/// The ids of kind `player`.
enum class PlayerValue {
    soldier = 1,
    money = 2,
    food = 3,
    gold = 4,
    exp = 5,
    officeLV = 6,
    honorID = 11,
    allianceContribution = 12,
    allianceExp = 13,
    allianceWealth = 14,
    figureID = 21,
};

/// The subs of kind `servant`, besides the codes of the pills.
enum class ServantAward { lv = 9, exp = 10, bookExp = 11, skillExp = 12, unlock = 17 };

/// The subs of kind `wife`.
enum class WifeAward { favor = 1, charm = 2, exp = 3 };

/// The ids of kind `production`.
enum class ProductionAward { moneyLV = 1, foodLV = 2 };

/// A reward, cost or price. On the wire it is [kind, id, sub, amount].
struct AwardTuple {
    AwardKind kind = AwardKind::none;
    int id = 0;
    int sub = 0;
    Amount amount = 0;

    /// `AwardTuple::of(PlayerValue::gold, 100)`
    static constexpr AwardTuple of(PlayerValue value, Amount amount) {
        return {AwardKind::player, static_cast<int>(value), 0, amount};
    }
    static constexpr AwardTuple of(int servantID, ServantAward what, Amount amount) {
        return {AwardKind::servant, servantID, static_cast<int>(what), amount};
    }
    static constexpr AwardTuple of(int wifeID, WifeAward what, Amount amount) {
        return {AwardKind::wife, wifeID, static_cast<int>(what), amount};
    }
    static constexpr AwardTuple prop(int propID, Amount count = 1) { return {AwardKind::prop, propID, 0, count}; }

    constexpr bool is(PlayerValue value) const { return kind == AwardKind::player && id == static_cast<int>(value); }
    constexpr bool is(ServantAward what) const { return kind == AwardKind::servant && sub == static_cast<int>(what); }
    constexpr bool is(WifeAward what) const { return kind == AwardKind::wife && sub == static_cast<int>(what); }

    constexpr AwardTuple withAmount(Amount other) const { return {kind, id, sub, other}; }

    bool operator==(const AwardTuple&) const = default;
};

using Awards = std::vector<AwardTuple>;

AwardTuple parseAward(const Row& row);
Awards parseAwards(const Json::Array& rows);

Json toJson(const AwardTuple& award);
Json toJson(const Awards& awards);

}  // namespace tavorin

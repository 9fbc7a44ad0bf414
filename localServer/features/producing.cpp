/*
 * Turns points of three stocks into money, food and soldiers, in amounts set by the role's
 * attributes. Each command builds an Estate, which fixes the attributes and the recovery time for
 * the whole request, and then looks up its rows in `items`. Collecting spends one point and gives
 * the yield, and soldiers also consume food. The prop works the other way and adds points to a
 * stock, up to the office's maximum.
 */
#include <array>

#include "base/allowances.h"
#include "base/attributes.h"
#include "base/deeds.h"
#include "base/propUse.h"
#include "base/redDots.h"

namespace tavorin::server {
namespace {

constexpr int levyPropID = 72;
constexpr int oneKeyOffice = 10;

// One row per resource: its key in the role's "producing" record, the office column that caps its
// points, the attribute that sets its yield, and the deed a collect counts as.
struct Item {
    PlayerValue resource;
    std::string_view key;
    std::string_view maximumColumn;
    Amount Attributes::*yield;
    std::string_view deed;
};

// The order matters to collectAll: food is collected before the soldiers who consume it.
constexpr std::array items{
    Item{PlayerValue::money, "money", "moneyMaxTimes", &Attributes::brains, "levyMoney"},
    Item{PlayerValue::food, "food", "foodMaxTimes", &Attributes::political, "levyFood"},
    Item{PlayerValue::soldier, "soldier", "soldierMaxTimes", &Attributes::charm, "levySoldiers"}};

/// The three stocks of collects, with what the role's attributes make of them.
class Estate {
public:
    explicit Estate(Call& call) : call_(call), totals_(roleAttributes(call, call.role)) {
        for (const Json& rule : call.table("warehouseRuleList").elements()) {
            // The last matching rule wins, so the table has to run from the lowest "min" to the
            // highest. The comparison is strict: brains of exactly 100 do not reach a rule with
            // min 100. With no match the 30 minutes stand.
            if (rule.amount("min") < totals_.brains) recovery_ = rule.amount("seconds");
        }
    }

    int maximum(const Item& item) const { return officeRow(call_).integer(item.maximumColumn); }
    // Built anew at each use from the role's record and the current time, so callers ask again
    // after a collect instead of keeping an old Stock.
    Stock stock(const Item& item) {
        return {call_.role.edit("producing").edit(item.key), call_.now, maximum(item), recovery_};
    }
    bool canCollect(const Item& item) {
        // The food test keeps collectAll from running into the refusal that collect makes for
        // soldiers without food.
        return stock(item).points() > 0 && (item.resource != PlayerValue::soldier || call_.role.amount("food") > 0);
    }

    /// Adds the yield to `gained`, and returns whether a miracle has multiplied it.
    bool collect(const Item& item, Amount& gained) {
        stock(item).spend(1, "次數不足！");
        const int multiple = item.resource == PlayerValue::money ? drawMiracle(call_, Miracle::producing) : 0;
        // A draw of 0 means no miracle and still gives the plain yield; a draw of 3 gives three
        // times as much.
        Amount amount = totals_.*item.yield * std::max(multiple, 1);
        if (item.resource == PlayerValue::soldier) {
            require(call_.role.amount("food") > 0, "糧食不足！");
            // Each soldier costs one food. With a yield of 800 and 500 food, 500 soldiers come and
            // no food is left.
            amount = std::min(amount, call_.role.amount("food"));
            take(call_, AwardTuple::of(PlayerValue::food, amount));
        }
        give(call_, AwardTuple::of(item.resource, amount));
        countDeed(call_, item.deed);
        gained += amount;
        return multiple > 0;
    }

private:
    Call& call_;
    Attributes totals_;
    Time recovery_ = 30 * minute;
};

const Item& requireItem(int typeID) {
    const auto item = std::ranges::find(items, PlayerValue{typeID}, &Item::resource);
    require(item != items.end(), "沒有這項資產");
    return *item;
}

Json enter(Call& call) {
    Estate estate(call);
    Json info;
    // The 0 stands where collectOne reports a miracle, so both replies have the same row shape.
    for (const Item& item : items) info.push(estate.stock(item).toJson().push(0));
    return Json::object({{"info", info}});
}

Json collectOne(Call& call) {
    Estate estate(call);
    const Item& item = requireItem(call.request.integer("typeID"));
    Amount gained = 0;
    const bool isMiracle = estate.collect(item, gained);
    return Json::object({{"info", estate.stock(item).toJson().push(isMiracle ? 1 : 0)}});
}

Json collectAll(Call& call) {
    require(call.role.integer("officeLV") >= oneKeyOffice, "正五品解鎖一鍵徵收");
    Estate estate(call);
    Json info = Json::array();
    for (const Item& item : items) {
        Amount gained = 0;
        Json miracles = Json::array();
        while (estate.canCollect(item)) miracles.push(estate.collect(item, gained) ? 1 : 0);
        const Stock stock = estate.stock(item);
        info.push(Json::array({static_cast<int>(item.resource), miracles, gained, stock.points(), stock.since()}));
    }
    return Json::object({{"info", info}});
}

const PropUse levyOrder({levyPropID, [](Call& call, int count) {
                             Estate estate(call);
                             const Item& item = requireItem(call.request.integer("attach"));
                             Stock stock = estate.stock(item);
                             // Fills only the free room: with a maximum of 10, 8 points held and a
                             // count of 5, 2 are added. A stock at or over its maximum gets none.
                             // The list returned is empty because the effect is already made here.
                             stock.add(std::clamp(estate.maximum(item) - stock.points(), 0, count));
                             return Awards{};
                         }});

const RedDot ready({RedSlot::producing, [](Call& call) {
                        Estate estate(call);
                        return std::ranges::any_of(items,
                                                   [&](const Item& item) { return estate.stock(item).points() > 0; });
                    }});

const Feature feature({.commands = {{"030200", enter}, {"030201", collectOne}, {"030202", collectAll}}});

}  // namespace
}  // namespace tavorin::server

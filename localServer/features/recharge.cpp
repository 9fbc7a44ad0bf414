// The recharge server, and the game server's check of its orders. No money changes hands: a registered order counts as
// paid.

#include <array>
#include <sstream>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/snapshot.h"

namespace tavorin::server {
namespace {

struct Product {
    Amount price;  ///< In 元.
    /// For a card: the role's key of its end, and how long it lasts.
    const char* cardEnd = nullptr;
    Time term = 0;
};

constexpr Product monthCard{28, "monthOvertime", 30 * day};
constexpr Product yearCard{288, "yearOvertime", 365 * day};
/// By product id, from 1.
constexpr auto products =
    std::to_array<Product>({{6}, {30}, {68}, {198}, {328}, {648}, monthCard, yearCard, monthCard, yearCard});
constexpr Amount goldPerYuan = 10;
constexpr int monthCardField = 3;
constexpr int yearCardField = 8;

const Product& requireProduct(int productID) {
    require(productID >= 1 && productID <= std::ssize(products), "商品不存在");
    return products[productID - 1];
}

Json listUnverified(Call& call) {
    Json unVerify = Json::array();
    for (const auto& [orderID, order] : call.role["orders"].members()) {
        if (!order.flag("isCredited")) unVerify.push(orderID);
    }
    return Json::object({{"unVerify", unVerify}});
}

Json registerOrder(Call& call) {
    const std::string orderID = call.request.text("orderID");
    const int productID = call.request.integer("productID");
    requireProduct(productID);
    require(!orderID.empty() && orderID.find(',') == std::string::npos, "訂單號有誤");
    // A request that is sent again must not open a credited order anew.
    if (!call.role["orders"].has(orderID)) call.role.edit("orders").edit(orderID).set("productID", productID);
    return {};
}

void credit(Call& call, int productID) {
    const Product& product = requireProduct(productID);
    const bool isFirst = std::ranges::count(call.role.integers("firstRecharge"), productID) == 0;
    // A card is never doubled, so it has no first purchase to remember.
    if (isFirst && !product.cardEnd) call.role.edit("firstRecharge").push(productID);
    const int factor = isFirst && !product.cardEnd ? 2 : 1;
    give(call, AwardTuple::of(PlayerValue::gold, product.price * goldPerYuan * factor));
    if (product.cardEnd) {
        call.role.set(product.cardEnd, std::max(call.now, call.role.amount(product.cardEnd)) + product.term);
    }

    const Amount total = increase(call.role, "RMB", product.price);
    // For the recharge rewards, which count by day and by window.
    increase(daily(call), "recharged", product.price);
    call.role.edit("rechargeLog").push(Json::array({call.now, product.price}));
    for (const Json& vip : call.table("vip").elements()) {
        const bool isRise = vip.amount("minRMB") <= total && vip.integer("vipLV") > call.role.integer("vipLV");
        if (isRise) call.role.set("vipLV", vip["vipLV"]);
    }
}

Json verifyOrders(Call& call) {
    std::istringstream orderList(call.request.text("orderList"));
    for (std::string orderID; std::getline(orderList, orderID, ',');) {
        require(call.role["orders"].has(orderID), "訂單不存在");
        Json& order = call.role.edit("orders").edit(orderID);
        if (order.flag("isCredited")) continue;
        order.set("isCredited", 1);
        credit(call, order.integer("productID"));
    }
    Json info;
    for (const char* key : {"gold", "vipLV", "RMB", monthCard.cardEnd, yearCard.cardEnd}) {
        info.push(call.role.amount(key));
    }
    return Json::object({{"info", info}});
}

void writeCardEnds(Call& call, Json& snapshot) {
    snapshot.edit("fuli").set(monthCardField, call.role.amount(monthCard.cardEnd));
    snapshot.edit("fuli").set(yearCardField, call.role.amount(yearCard.cardEnd));
}

const SnapshotPart cardEnds({writeCardEnds});
const Feature recharge({.commands = {
                            {"000001_R", listUnverified}, {"000003_R", registerOrder}, {"990100", verifyOrders}}});

}  // namespace
}  // namespace tavorin::server

/*
 * Keeps a player's current offers in the role's feastShop and sells them for feast points. Each
 * command redraws the list, if its period has run out, before working with it. A redraw writes a
 * whole new list of rows [slot, exchange id, discount, bought], whose columns count from 1 when
 * read. Buying checks the row against the request, takes the points, marks the row as bought and
 * gives the goods.
 */
#include <algorithm>
#include <array>

#include "base/allowances.h"
#include "base/awards.h"
#include "features/feasts.h"

// The feasts' points shop: six offers at a discount each, drawn again every four hours or, for gold, on demand.
namespace tavorin::server {
namespace {

using feast::disruptionProp;
using feast::requireOffice;

constexpr int paidRefreshes = 5;
constexpr Amount refreshStep = 20;
constexpr Time shopPeriod = 4 * hour;
constexpr int shopSlots = 6;

Json exchangeTable(const TableSetup&) {
    // [exchange id, prop, count, points]
    constexpr std::array<std::array<int, 4>, 10> items{{{1, 58, 1, 30},
                                                        {2, disruptionProp, 1, 40},
                                                        {3, 23, 2, 60},
                                                        {4, 24, 2, 60},
                                                        {5, 56, 1, 100},
                                                        {6, 57, 1, 100},
                                                        {7, 1, 5, 15},
                                                        {8, 2, 5, 15},
                                                        {9, 53, 1, 80},
                                                        {10, 55, 1, 120}}};
    Json rows = Json::array();
    for (const auto& [id, prop, count, points] : items) {
        rows.push(Json::array(
            {id, Json::array({Json::array({2, prop, 0, count})}), Json::array({Json::array({0, 0, 0, points})})}));
    }
    return rows;
}

Json& shopOf(Call& call) {
    return call.role.edit("feastShop");
}

Amount fullPrice(const Json& item) {
    return item["costFormat"][1].amount(4);
}

void drawShop(Call& call) {
    // Tenths of the full price: 10 is full, 5 is half. As 10 stands here twice, full price is
    // drawn more often.
    constexpr int discounts[] = {10, 10, 9, 8, 7, 5};
    const Json::Array& items = call.table("feastExchangeDic").elements();
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Slots take the front of the shuffled order, so no item is offered twice in one list.
    std::shuffle(order.begin(), order.end(), call.generator);
    Json list = Json::array();
    for (int slot = 1; slot <= std::min<int>(shopSlots, std::ssize(order)); ++slot) {
        const Json& item = items[order[slot - 1]];
        // Points are whole: an item is offered only at the discounts that leave its price whole.
        std::vector<int> whole;
        // At 15 points, 10 and 8 tenths pass (15 and 12), but 9, 7 and 5 do not. 10 tenths passes
        // at any whole price, so the choice is never empty.
        for (const int discount : discounts)
            if (fullPrice(item) * discount % 10 == 0) whole.push_back(discount);
        list.push(Json::array({slot, item.integer("exchangeID"), whole[call.random(0, std::ssize(whole) - 1)], 0}));
    }
    shopOf(call).set("list", list);
}

void refreshShopIfDue(Call& call) {
    Json& shop = shopOf(call);
    const Time since = shop.amount("refreshedAt");
    if (shop.has("list") && call.now < since + shopPeriod) return;
    // Stays on the four-hour grid of the last refresh: refreshed at 10:00 and opened at 19:00, the
    // list counts from 18:00 and is due again at 22:00.
    shop.set("refreshedAt", call.now - (call.now - since) % shopPeriod);
    drawShop(call);
}

Json shopReply(Call& call) {
    Json& shop = shopOf(call);
    const Json info = Json::array({call.role.amount("feastPoints"), call.role.amount("gold"),
                                   Json::array({shop.amount("refreshedAt"), shopPeriod}),
                                   Json::array({paidRefreshes, daily(call).integer("feastRefreshes"), refreshStep})});
    return Json::object({{"info", info}, {"list", shop["list"]}});
}

Json intoExchange(Call& call) {
    requireOffice(call);
    refreshShopIfDue(call);
    return shopReply(call);
}

Json refreshExchange(Call& call) {
    requireOffice(call);
    require(call.request.integer("iType") == 1, "刷新方式錯誤");
    // A due free draw is settled first; otherwise the next request would replace the list just
    // paid for.
    refreshShopIfDue(call);
    const int used = daily(call).integer("feastRefreshes");
    require(used < paidRefreshes, "刷新次數已達上限！");
    // Dearer with each use: 20, 40, 60, 80, then 100 gold. The count goes up after the price has
    // been worked out from it.
    take(call, AwardTuple::of(PlayerValue::gold, refreshStep * (used + 1)));
    increase(daily(call), "feastRefreshes");
    drawShop(call);
    return shopReply(call);
}

Json exchange(Call& call) {
    requireOffice(call);
    refreshShopIfDue(call);
    Json& slot = requireRow(shopOf(call).edit("list"), 1, call.request["exchangeIndex"], "兌換列表已刷新");
    // The list may have been redrawn since the player saw it, and the slot then holds another
    // item.
    require(slot.integer(2) == call.request.integer("exchangeID"), "兌換列表已刷新");
    require(slot.integer(4) == 0, "兌換次數不足");
    const Json& item = requireRow(call.table("feastExchangeDic"), "exchangeID", slot[2], "物品不存在");
    // Divides without remainder because drawShop chose the discount to fit: 30 points at 7 tenths
    // cost 21.
    const Amount price = fullPrice(item) * slot.integer(3) / 10;
    require(call.role.amount("feastPoints") >= price, "積分不足");
    call.role.set("feastPoints", call.role.amount("feastPoints") - price);
    slot.edit(4) = 1;
    const Json reward = give(call, parseAwards(item.list("exchangeFormat")));
    Json reply = shopReply(call);
    reply.set("reward", reward);
    return reply;
}

const Feature feastShop({.commands = {{"190101", intoExchange}, {"190102", refreshExchange}, {"190103", exchange}},
                         .tables = {{"feastExchangeDic", exchangeTable}}});

}  // namespace
}  // namespace tavorin::server

// The gift shop. Its limits start anew at midnight.

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

// Counts packages of all kinds together, besides the limit that each package has of its own.
constexpr Amount packageCap = 10;

/// Takes the price of an item or package and gives how often it has been bought now.
Amount buy(Call& call, const Json& offer, const char* counts) {
    // Both ends belong to the sale: a purchase at exactly startTime or endTime goes through.
    require(offer.amount("startTime") <= call.now && call.now <= offer.amount("endTime"), "商品已下架");
    require(call.role.integer("vipLV") >= offer.integer("vip"), "VIP等級不足");
    // The count already includes this purchase. With buyTimes at 3, the counts 1 to 3 pass and 4
    // is refused; a negative buyTimes means no limit.
    const Amount bought = increase(daily(call).edit(counts), keyOf(offer.integer("giftID")));
    require(offer.amount("buyTimes") < 0 || bought <= offer.amount("buyTimes"), "購買次數已達上限");
    take(call, AwardTuple::of(PlayerValue::gold, offer.amount("cost")));
    countDeed(call, "shopPurchase");
    return bought;
}

// Sends the counts by gift id for items and packages, with the shared package count next to its
// cap.
Json enter(Call& call) {
    const Json& today = daily(call);
    return Json::object({{"one", pairsByID(today["shopItems"])},
                         {"two", Json::array({packageCap, today.amount("packagesBought")})},
                         {"favour", pairsByID(today["shopPackages"])}});
}

Json buyItem(Call& call) {
    const Json& item = call.row("gift", call.request["giftID"]);
    const Amount bought = buy(call, item, "shopItems");
    give(call, parseAward(item["propFormat"]));
    return Json::object({{"info", Json::array({call.role["gold"], bought})}});
}

Json buyPackage(Call& call) {
    const Json& package = call.row("favourable", call.request["giftID"]);
    // Raised for whichever package is bought, so the tenth of the day passes and the eleventh is
    // refused, even if its own limit has room.
    const Amount purchases = increase(daily(call), "packagesBought");
    require(purchases <= packageCap, "購買次數已達上限");
    buy(call, package, "shopPackages");
    give(call, parseAwards(package.list("giftFormat")));
    // Replies with the shared count, not with the count of this package that `buy` returns.
    return Json::object({{"info", Json::array({call.role["gold"], purchases})}});
}

const Feature shop({
    .commands = {{"090100", enter}, {"090101", buyItem}, {"090102", buyPackage}},
    .tables = {writtenTable("gift"), datedTable("favourable", "startTime", "endTime")},
});

}  // namespace
}  // namespace tavorin::server

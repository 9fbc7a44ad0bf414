/*
 * Keeps count of what the player has bought, picks the offers that are on sale and names what
 * stands in the way of a purchase. reqEnter() loads the counts and the shared package limit, the
 * two purchase requests update them along with the player's gold and goods, and findObstacle()
 * reads them. Its answers therefore rest on reqEnter() having been answered first.
 */
#include "scene/home/shop/shopViewModel.h"

#include <climits>

#include "data/serverData.h"
#include "model/userModel.h"
#include "util/tablelib.h"

namespace tavorin::shop {
namespace {

constexpr auto isOnSale = [](const auto& offer) {
    const GameTime now = timelib::getCurTime();
    // Both ends are included: an offer from 100 to 200 is on sale at 100 and at 200.
    return offer.startTime <= now && now <= offer.endTime;
};

bool isSoldOut(int buyTimes, int bought) {
    // Unlimited has to be ruled out first, since a negative buyTimes would otherwise count as sold
    // out before the first purchase.
    return buyTimes != unlimited && bought >= buyTimes;
}

/// By id, up to the first that is missing.
std::vector<FavourableRow> allPackages() {
    std::vector<FavourableRow> rows;
    for (int id = 1; const FavourableRow* row = serverData().table<FavourableRow>().find(id); ++id) {
        rows.push_back(*row);
    }
    return rows;
}

std::map<int, int> parseCounts(const Json::Array& rows) {
    std::map<int, int> counts;
    // The upper bound leaves room for the increment in reqBuyPackage() and for subtracting the
    // count from a limit without overflow. If an id appears twice, the later row wins.
    for (const Row& row : rows) counts[row.integer(1)] = std::clamp(row.integer(2), 0, INT_MAX / 2);
    return counts;
}

void takeGoods(const Awards& goods, const Row& info) {
    const Amount gold = info.count(1, userModel().data.gold);
    userModel().award(goods);
    // Written after award(), so the total from the reply stands even if the goods themselves
    // changed the gold.
    userModel().data.gold = gold;
}

}  // namespace

void ShopViewModel::reqEnter(Action done) {
    const auto receive = [this](const Json& reply) { mappingEnter(reply); };
    request({.cmd = "090100"}, receive, done);
}

void ShopViewModel::mappingEnter(const Json& reply) {
    single_ = parseCounts(reply.list("one"));
    favour_ = parseCounts(reply.list("favour"));
    packageMaxBuyTimes_ = reply["two"].integer(1);
    packageBuyTimes_ = reply["two"].integer(2);
}

void ShopViewModel::reqBuySingle(const GiftRow& item, Action done) {
    // The row is copied into the closure, as the caller's reference need not last until the reply.
    const auto receive = [this, item](const Json& reply) {
        takeGoods({item.propFormat}, reply["info"]);
        single_[item.giftID] = reply["info"].integer(2, getSingleNum(item.giftID));
    };
    request({.cmd = "090101", .data = {{"giftID", item.giftID}}}, receive, done);
}

void ShopViewModel::reqBuyPackage(const FavourableRow& package, Action done) {
    const auto receive = [this, package](const Json& reply) {
        takeGoods(package.giftFormat, reply["info"]);
        // The total over all packages comes from the reply, while the count of this package is
        // raised here by one.
        packageBuyTimes_ = reply["info"].integer(2, packageBuyTimes_);
        ++favour_[package.giftID];
    };
    request({.cmd = "090102", .data = {{"giftID", package.giftID}}}, receive, done);
}

std::vector<GiftRow> ShopViewModel::items() {
    return tablelib::find(serverData().table<GiftRow>(), isOnSale);
}

std::vector<FavourableRow> ShopViewModel::packages() {
    return tablelib::find(allPackages(), isOnSale);
}

int ShopViewModel::getOpenBagId() {
    const std::vector<FavourableRow> rows = allPackages();
    const auto last = std::ranges::max_element(rows, {}, &FavourableRow::endTime);
    // Looks at all the packages, on sale or not: ends of 300, 500 and 400 pick the second. An
    // empty list or a negative end falls back to id 1.
    return last != rows.end() && last->endTime >= 0 ? last->giftID : 1;
}

int ShopViewModel::getSingleNum(int giftID) const {
    return valueOr(single_, giftID);
}

int ShopViewModel::getBagLimitNum(int giftID) const {
    return valueOr(favour_, giftID);
}

std::optional<Obstacle> ShopViewModel::findObstacle(const GiftRow& item) const {
    const PlayerData& player = userModel().data;
    // Only the first obstacle found is reported, so the order decides what the player is told:
    // someone short of both VIP level and gold hears about the level. For a package the gold comes
    // first and the level last.
    if (item.vip > player.vipLV) return Obstacle::itemVip;
    if (item.cost > player.gold) return Obstacle::gold;
    if (isSoldOut(item.buyTimes, getSingleNum(item.giftID))) return Obstacle::limit;
    return std::nullopt;
}

std::optional<Obstacle> ShopViewModel::findObstacle(const FavourableRow& package, GameTime time) const {
    const PlayerData& player = userModel().data;
    if (package.cost > player.gold) return Obstacle::gold;
    if (package.endTime <= time) return Obstacle::expired;
    // This limit is shared by all packages and is tested before the package's own.
    if (packageBuyTimes_ >= packageMaxBuyTimes_) return Obstacle::limit;
    if (isSoldOut(package.buyTimes, getBagLimitNum(package.giftID))) return Obstacle::packageLimit;
    if (package.vip > player.vipLV) return Obstacle::packageVip;
    return std::nullopt;
}

}  // namespace tavorin::shop

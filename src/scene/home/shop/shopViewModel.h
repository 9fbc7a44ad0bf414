#pragma once

#include "data/tables/propTables.h"
#include "gamelib/viewModel.h"

namespace tavorin::shop {

/// The `buyTimes` of an offer without a limit.
inline constexpr int unlimited = -1;

/// Why something cannot be bought.
enum class Obstacle { gold, itemVip, packageVip, expired, limit, packageLimit };

class ShopViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    // The goods are those of the row; the reply only says what is left.
    void reqBuySingle(const GiftRow& item, Action done);
    void reqBuyPackage(const FavourableRow& package, Action done);

    /// What is on sale now.
    static std::vector<GiftRow> items();
    static std::vector<FavourableRow> packages();
    /// The package that ends last.
    static int getOpenBagId();

    /// How many have been bought.
    int getSingleNum(int giftID) const;
    int getBagLimitNum(int giftID) const;

    /// The first that applies; items and packages are checked in different orders.
    std::optional<Obstacle> findObstacle(const GiftRow& item) const;
    std::optional<Obstacle> findObstacle(const FavourableRow& package, GameTime time) const;

private:
    void mappingEnter(const Json& reply);

    std::map<int, int> single_;
    std::map<int, int> favour_;
    int packageMaxBuyTimes_ = 0;
    int packageBuyTimes_ = 0;
};

}  // namespace tavorin::shop

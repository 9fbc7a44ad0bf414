#pragma once

#include "scene/home/shop/shopViewModel.h"
#include "ui/loader.h"

namespace tavorin::shop {

/// What the offers need of their shop.
struct Counter {
    Ref<ShopViewModel> model;
    /// Lies over the screen, for the bought goods to fly in.
    Ref<Group> effects;
    Action onBought;
};

/// The row of a single item. Its origin is the middle of its top edge, as is that of a package.
class ItemRow final : public ui::Layout {
public:
    ItemRow(Counter counter, const GiftRow& item);

private:
    void showLimit();
    void buy();

    Counter counter_;
    GiftRow item_;
};

class PackageBlock final : public ui::Layout {
public:
    PackageBlock(Counter counter, const FavourableRow& package);

private:
    void addGoods();
    void addPrice();
    void showLimit();
    void buy();

    Counter counter_;
    FavourableRow package_;
    GameTime drawnAt_ = timelib::getCurTime();
    /// One for each award.
    std::vector<Ref<Node>> icons_;
};

}  // namespace tavorin::shop

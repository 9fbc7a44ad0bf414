#pragma once

#include "data/awardTuple.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/display/group.h"
#include "engine/display/text.h"
#include "gamelib/gColor.h"

namespace tavorin::gUI {

/// A card of a points shop, 190 × 270 about its centre: the item's name and icon, a discount badge, a badge with the
/// purchases left, the price and the button "兌換".
///
///     add(make<gUI::ExchangeCell>({.item = item, .price = "80", .discount = 8, .onExchange = {*this, buy}}));
class ExchangeCell : public Group {
public:
    /// How the card, its name, its price and its button look, where a shop has its own.
    struct Look {
        Size plate{190, 270};
        double nameSize = 22;
        Color nameColor = gColor::lightWhite;
        double priceSize = 22;
        Color priceColor = gColor::deepYellow;
        Size button{140, 62};
        double buttonTextSize = 26;
        std::string buttonColor = "e0f4fe";
    };
    struct Options {
        AwardTuple item;
        /// As it is shown: "10.5".
        std::string price;
        /// Follows the price: "積分".
        std::string priceUnit = "積分";
        /// In tenths of the full price; from 10 on no badge is shown.
        int discount = 10;
        /// The purchases left, on the icon's upper right; 0 shows no badge.
        Amount badgeCount = 1;
        bool isBought = false;
        std::string buttonText = "兌換";
        Action onExchange;
        Look look;
    };

    explicit ExchangeCell(const Options& options);

    /// The height of the middle of its button "兌換".
    static constexpr double buttonY = 104;

    /// A bought card has a grey icon, badge and button, and no count badge.
    void setBought(bool isBought = true);
    void setBadgeCount(Amount count);
    /// As `Options::price`, for a price that has risen.
    void setPrice(std::string_view price);
    /// Where an award effect of the item rises from.
    Node& icon() const { return *icon_; }

private:
    void showBadge();

    Amount badgeCount_ = 0;
    bool isBought_ = false;
    Ref<Node> icon_;
    Ref<Node> discount_;
    Ref<Node> button_;
    Ref<Group> badgeSlot_;
    Ref<Group> price_;
    /// Only the price, its unit and its picture are read again.
    Options priceOptions_;
};

/// The path of a discount badge, such as "assets/image/other/8zhe.png"; empty from 10 on or below 1.
std::string discountBadgePath(int discount);

}  // namespace tavorin::gUI

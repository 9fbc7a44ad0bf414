/*
 * Builds a shop card from its options and later updates its bought state, price and count badge.
 * The constructor lays out the parts and then calls setBought, so the first state and later
 * changes take the same path. Both setBought and setBadgeCount end in showBadge, which draws the
 * badge from isBought_ and badgeCount_.
 */
#include "gamelib/gUI/exchangeCell.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double iconY = -38;

std::string nameOf(const AwardTuple& item) {
    return item.kind == AwardKind::prop ? PropModel::getPropName(item.id) : userModel().getFormatName(item);
}

/// The price and its unit, centred about the origin.
Ref<Group> newPrice(const ExchangeCell::Options& options) {
    auto line = newGroup();
    const auto price = line->add(
        newText(options.price + options.priceUnit, {.size = options.look.priceSize, .color = options.look.priceColor}),
        {0, 0}, anchor::left);
    // The text is anchored at its left edge, so half its width is taken off: a width of 80 starts
    // at -40.
    price->x -= price->width() / 2;
    return line;
}

}  // namespace

std::string discountBadgePath(int discount) {
    if (discount < 1 || discount >= 10) return "";
    return fmt::format("assets/image/other/{}zhe.png", discount);
}

ExchangeCell::ExchangeCell(const Options& options) : badgeCount_(options.badgeCount), priceOptions_(options) {
    const Look& look = options.look;
    add(ui::newSprite9Image("assets/image/image9/image89.png", look.plate, 20));
    add(newText(nameOf(options.item),
                {.size = look.nameSize, .color = look.nameColor, .width = 176, .align = Align::center}),
        {0, -112});

    const auto icon = createIconWithNum(options.item);
    if (icon->txtNum) icon->txtNum->isVisible = false;
    icon_ = add(icon, {0, iconY});
    // With discount 10 the path is empty and discount_ stays null, which setBought has to test
    // for.
    if (const std::string path = discountBadgePath(options.discount); !path.empty()) {
        discount_ = add(newImage(path), {-44, iconY - 34});
    }
    // The slot keeps the badge's place in the drawing order, above the icon and the discount,
    // however often the badge is redrawn.
    badgeSlot_ = add(newGroup(), {44, iconY - 44});

    // Clear of the button below it, whose frame would cut the feet of its characters.
    price_ = add(newPrice(options), {0, 57});
    button_ = add(createCommonButton({.text = options.buttonText,
                                      .width = look.button.width,
                                      .height = look.button.height,
                                      .size = look.buttonTextSize,
                                      .btnType = 36,
                                      .colorHex = look.buttonColor,
                                      .onRelease = withClick(options.onExchange),
                                      .purchase = gFunc::Purchase{}}),
                  {0, buttonY});
    // Comes last, since it uses icon_, button_ and badgeSlot_, which must exist by then.
    setBought(options.isBought);
}

void ExchangeCell::setPrice(std::string_view price) {
    // Kept in the stored options, whose unit and look serve the rebuilt price. The text is built
    // anew so that it is centred for its new width.
    priceOptions_.price = price;
    const Point place{price_->x, price_->y};
    price_->remove();
    price_ = add(newPrice(priceOptions_), place);
}

void ExchangeCell::setBought(bool isBought) {
    isBought_ = isBought;
    icon_->setGray(isBought);
    if (discount_) discount_->setGray(isBought);
    // It still answers, to say why nothing more is sold.
    button_->setGray(isBought);
    showBadge();
}

void ExchangeCell::setBadgeCount(Amount count) {
    // Stored even while the card is bought, so setBought(false) shows the latest count.
    badgeCount_ = count;
    showBadge();
}

void ExchangeCell::showBadge() {
    badgeSlot_->clear();
    if (!isBought_ && badgeCount_ > 0) badgeSlot_->add(newRedBadge(badgeCount_));
}

}  // namespace tavorin::gUI

/*
 * Lays out one shop offer from its options and keeps the parts that change afterwards. The
 * constructor places the fixed texts, the plate and the button, then fills in the price and the
 * count through setPrice and setLeft, so first drawing and later updates share one path. The price
 * line is a group that is emptied and rebuilt, while the count is a text that is rewritten. The
 * row never lowers the count itself: its owner calls setLeft after a purchase.
 */
#include "gamelib/eventShop/shopRow.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {

ShopRow::ShopRow(const Options& options) : options_(options) {
    add(ui::newSprite9Image("assets/image/image9/image21.png", options.plateSize, 20));
    const auto icon =
        add(options.isIconTappable ? createIconWithNum(options.item) : createIconWithNumNotTap(options.item),
            options.iconPlace);
    // The icon may come without an amount text, hence the null check.
    if (!options.showsAmount && icon->txtNum) icon->txtNum->isVisible = false;
    icon_ = icon;
    const double left = options.textLeft;
    // A score line besides the price makes four lines, closer together; without a price it takes the price's place.
    const bool hasScore = !options.scoreLine.empty();
    const bool isCrowded = hasScore && options.hasPrice;
    const bool hasValues = !options.valueLines.empty();
    // The four crowded lines stand at -52, -20, 8 and 26; the usual three at -42, -4 and 20.
    add(newText(options.name, {.size = 26, .color = options.nameColor}),
        {left, hasValues   ? -37.0
               : isCrowded ? -52.0
                           : -42.0},
        anchor::left);
    price_ = add(newGroup(), {left, isCrowded ? -20.0 : -4.0});
    if (hasScore) {
        add(newText(options.scoreLine, {.size = 22, .color = gColor::lightWhite}), {left + 6, isCrowded ? 8.0 : -4.0},
            anchor::left);
    }
    // Two value lines stand at 5 and 41. Nothing here hides the price at -4 or the effect at 20,
    // so an offer with value lines sets hasPrice to false and leaves the effect empty.
    for (double y = 5; const auto& [label, value] : options.valueLines) {
        add(createLabelledValue(label, value, gColor::green, gColor::lightWhite, 24), {left, y});
        y += 36;
    }
    add(newText(options.effect, {.size = 20, .color = gColor::lightWhite, .width = 330}),
        {left, isCrowded ? 26.0 : 20.0}, anchor::topLeft);
    button_ = add(createCommonButton({.text = options.buttonText,
                                      .width = options.buttonSize.width,
                                      .height = options.buttonSize.height,
                                      .btnType = options.buttonType,
                                      .colorHex = options.buttonColor,
                                      .onRelease = withClick(options.onBuy),
                                      .purchase = options.purchase}),
                  options.buttonPlace);
    // usedUp_ stays null without a note, and setLeft takes that as the sign to leave the button
    // alone.
    if (!options.usedUpNote.empty())
        usedUp_ = add(newText(options.usedUpNote, {.size = 24, .color = gColor::red}), options.buttonPlace);
    // A little right of the button's centre, so that a full-width effect line keeps clear of it.
    const TextStyle label = options.limitStyle.value_or(TextStyle{.size = 22, .color = gColor::lightWhite});
    const TextStyle count = options.limitStyle.value_or(TextStyle{.size = 22, .color = gColor::green});
    const auto limit = add(newText("限購數：", label), {245, 40}, anchor::right);
    // Label and count meet at x 245 from opposite sides, so a longer count grows rightwards and
    // the label stays put.
    txtLimitNum = add(newText("", count), {245, 40}, anchor::left);
    limit->isVisible = txtLimitNum->isVisible = options.isLimited;
    // Both calls need price_, button_, txtLimitNum and, where there is a note, usedUp_ to be in
    // place already.
    setPrice(options.price);
    setLeft(options.left);
}

void ShopRow::setPrice(Amount price) {
    options_.price = price;
    showPrice();
}

// The first case that applies wins: no price line, the note, the cost in an award, free, then
// gold. With a note or a cost, a new price from setPrice is kept but changes nothing on screen.
void ShopRow::showPrice() {
    price_->clear();
    if (!options_.hasPrice) return;
    if (!options_.priceNote.empty()) {
        price_->add(newText(" " + options_.priceNote, {.size = 22, .color = gColor::green}), {0, 0}, anchor::left);
        return;
    }
    const auto label = price_->add(newText(" 價格：", {.size = 22, .color = gColor::lightWhite}), {0, 0}, anchor::left);
    if (options_.cost) {
        // Icon and amount are placed from the label's measured width, so they follow the label
        // whatever its font gives.
        const auto icon = price_->add(createAwardIcon(*options_.cost), {label->width() + 22, 0});
        icon->setScale(0.6);
        price_->add(newText(std::to_string(options_.cost->amount), {.size = 22, .color = gColor::deepYellow}),
                    {label->width() + 48, 0}, anchor::left);
        return;
    }
    const Amount price = options_.price;
    if (price == 0) {
        price_->add(newText("免費", {.size = 22, .color = gColor::green}), {label->width(), 0}, anchor::left);
        return;
    }
    const auto gold = price_->add(newImage("assets/image/res/4.png", {30, 30}), {label->width() + 18, 0});
    price_->add(newText(std::to_string(price), {.size = 22, .color = gColor::deepYellow}), {gold->x + 20, 0},
                anchor::left);
}

void ShopRow::setLeft(Amount left) {
    // A negative count reads as 0. Without a used-up note the button stays visible even then.
    txtLimitNum->setText(std::to_string(std::max<Amount>(left, 0)));
    if (!usedUp_) return;
    usedUp_->isVisible = left <= 0;
    button_->isVisible = left > 0;
}

}  // namespace tavorin::gUI

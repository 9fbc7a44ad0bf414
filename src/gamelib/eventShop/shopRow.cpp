#include "gamelib/eventShop/shopRow.h"

#include "gamelib/gColor.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/popup.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::gUI {

ShopRow::ShopRow(const Options& options) {
    add(ui::newSprite9Image("assets/image/image9/image21.png", {size.width - 10, size.height - 8}, 20));
    const auto icon = add(createIconWithNumNotTap(options.item), {-240, 0});
    icon_ = icon;
    add(newText(options.name, {.size = 26, .color = gColor::orange}), {-170, -42}, anchor::left);
    price_ = add(newGroup(), {-170, -4});
    add(newText(options.effect, {.size = 20, .color = gColor::lightWhite, .width = 330}), {-170, 20}, anchor::topLeft);
    add(createCommonButton({.text = "購買", .btnType = 36, .onRelease = withClick(options.onBuy)}), {230, -14});
    const auto limit = add(newText("限購數：", {.size = 22, .color = gColor::lightWhite}), {230, 40}, anchor::right);
    txtLimitNum = add(newText("", {.size = 22, .color = gColor::green}), {230, 40}, anchor::left);
    limit->isVisible = txtLimitNum->isVisible = options.isLimited;
    setPrice(options.price);
    setLeft(options.left);
}

void ShopRow::setPrice(Amount price) {
    price_->clear();
    const auto label = price_->add(newText(" 價格：", {.size = 22, .color = gColor::lightWhite}), {0, 0}, anchor::left);
    if (price == 0) {
        price_->add(newText("免費", {.size = 22, .color = gColor::green}), {label->width(), 0}, anchor::left);
        return;
    }
    const auto gold = price_->add(newImage("assets/image/res/4.png", {30, 30}), {label->width() + 18, 0});
    price_->add(newText(std::to_string(price), {.size = 22, .color = gColor::deepYellow}), {gold->x + 20, 0},
                anchor::left);
}

void ShopRow::setLeft(Amount left) {
    txtLimitNum->setText(std::to_string(std::max<Amount>(left, 0)));
}

}  // namespace tavorin::gUI

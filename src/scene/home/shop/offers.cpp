/*
 * Draws the shop's two kinds of offer, single items and packages, and carries out their purchase.
 * A tap first asks the view model for an obstacle; if there is one, it is explained and nothing is
 * sent. Otherwise the request goes out, and its reply redraws the limit, tells the shop through
 * onBought and lets icons of the goods fly over the effects layer. Each offer holds its own copy
 * of its table row, so drawing, check and request work from the same data.
 */
#include "scene/home/shop/offers.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::shop {
namespace {

constexpr int goodsPerRow = 4;
constexpr Size goodsPitch{155, 148};

void explain(Obstacle obstacle) {
    switch (obstacle) {
        // The one obstacle that leads on to the recharge instead of showing a toast.
        case Obstacle::gold: gUI::gotoRecharge(); break;
        case Obstacle::itemVip: gUI::toast("當前VIP等級不足！"); break;
        case Obstacle::packageVip: gUI::toast("未達到購買要求！"); break;
        case Obstacle::expired: gUI::toast("特惠禮包已過期！"); break;
        case Obstacle::limit: gUI::toast("購買次數已達上限！"); break;
        case Obstacle::packageLimit: gUI::toast("該禮包購買次數已達上限！"); break;
    }
}

std::string limitText(Amount buyTimes, Amount bought) {
    // Gives what is left, not the limit itself: 5 allowed and 2 bought show 3.
    return fmt::format("限購數：{}", buyTimes - bought);
}

/// An icon of the award hops up from the source and drops out of the screen.
void flyOff(Group& effects, const AwardTuple& award, const Node& source) {
    gMusic().playEffect("get1");
    const auto icon = effects.add(gUI::createIcon(award), source.localToContent());
    tween::to(*icon, {.y = icon->y - 80, .time = 100ms, .ease = easing::outQuint});
    // The delay equals the length of the hop, so the two tweens on `y` follow each other instead
    // of competing. The fall ends at 450 ms, together with the sideways drift.
    tween::to(*icon, {.y = screen::height, .time = 350ms, .delay = 100ms, .ease = easing::inCubic});
    tween::to(*icon, {.x = screen::center.x + rng().between(-100, 100), .time = 450ms, .ease = easing::inCubic});
    // The fade ends at 500 ms, after the fall, so the icon is removed once it has left the screen.
    // The captured Ref keeps it alive until then.
    tween::to(*icon, {.alpha = 0, .time = 200ms, .delay = 300ms, .onComplete = {*icon, [icon] { icon->remove(); }}});
}

Ref<Group> newVipLabel(int vipLV) {
    auto label = newGroup();
    label->add(newImage("assets/image/other/labelVip.png"));
    label->add(newText(fmt::format("VIP{}", vipLV), {.size = 18, .color = gColor::deepYellow}), {-9, -9})->rotation =
        -45;
    return label;
}

}  // namespace

ItemRow::ItemRow(Counter counter, const GiftRow& item)
    : Layout("assets/json/common/shopSingleItem.json"), counter_(std::move(counter)), item_(item) {
    gUI::addBoxLight(*f("gIcon")->add(gUI::createIconWithNum(item.propFormat)));
    if (item.vip > 0) f("gIcon")->add(newVipLabel(item.vip), {-22, -22});
    f<Text>("txtName")->setText(PropModel::getPropName(item.propFormat.id));
    f<Text>("txtEffect")->setText(PropModel::getPropEffect(item.propFormat.id));
    f<Text>("txtPrice")->setText(std::to_string(item.cost));

    const auto button = f<ui::Button>("btn");
    button->onRelease = gFunc::oneAtATime(*this, gUI::withClick({*this, [this] { buy(); }}));
    f<Text>("txtLimit")->isVisible = item.buyTimes != unlimited;
    // Without a limit line under them, the button and its label move level with the icon.
    if (item.buyTimes == unlimited) button->y = f<Node>("btnName")->y = f("gIcon")->y;
    showLimit();
}

void ItemRow::showLimit() {
    // Also runs for unlimited items, whose number has no meaning; the constructor has hidden their
    // line.
    f<Text>("txtLimit")->setText(limitText(item_.buyTimes, counter_.model->getSingleNum(item_.giftID)));
}

void ItemRow::buy() {
    if (const auto obstacle = counter_.model->findObstacle(item_)) return explain(*obstacle);
    // Runs after the view model has stored the new count and gold, so both are redrawn with the
    // values that follow the purchase.
    const auto deliver = [this] {
        showLimit();
        counter_.onBought();
        flyOff(*counter_.effects, item_.propFormat, *f("gIcon"));
    };
    counter_.model->reqBuySingle(item_, {*this, deliver});
}

PackageBlock::PackageBlock(Counter counter, const FavourableRow& package)
    : Layout("assets/json/common/shopPackageItem.json"), counter_(std::move(counter)), package_(package) {
    f<Text>("txtName")->setText(package.name);
    f<ui::Button>("downNode/btn")->onRelease = gFunc::oneAtATime(*this, gUI::withClick({*this, [this] { buy(); }}));
    addGoods();
    addPrice();
    showLimit();
}

void PackageBlock::addGoods() {
    const int count = static_cast<int>(package_.giftFormat.size());
    // Rounds up to whole rows: 4 goods fill one row and 5 need two. A package without goods still
    // gets one row of empty slots.
    const int rows = std::max(1, (count + goodsPerRow - 1) / goodsPerRow);
    for (int slot = 0; slot < rows * goodsPerRow; ++slot) {
        // Moving left by one and a half columns centres the four on the origin, at -232.5, -77.5,
        // 77.5 and 232.5.
        const Point place = layout::gridOffset(slot, goodsPerRow, goodsPitch) - Point(1.5 * goodsPitch.width, 0);
        f("gContent")->add(newImage("assets/image/shop/slot.png"), place);
        if (slot >= count) continue;
        const auto icon = f("gContent")->add(gUI::createIconWithNum(package_.giftFormat[slot]), place);
        gUI::addBoxLight(*icon);
        // Icons are added in the order of giftFormat, and buy() relies on this to pair each icon
        // with its award by index.
        icons_.push_back(icon);
    }
    // The layout has room for one row. With two rows the box grows by 148, and the lower part
    // moves down by the same amount to stay below the goods.
    const double growth = (rows - 1) * goodsPitch.height;
    f<Node>("imgBox")->setHeight(f<Node>("imgBox")->height() + growth);
    f("downNode")->y += growth;
}

void PackageBlock::addPrice() {
    const auto line = f("downNode");
    line->add(gUI::createNumImg(std::to_string(package_.cost), {.imgType = 5}),
              line->f<Node>("imgGold")->position() + Point(28, 0));
    f("gVip")->isVisible = package_.vip != 0;
    if (package_.vip > 0) f("gVip")->add(gUI::createNumImg(std::to_string(package_.vip), {.imgType = 36}), {12, 0});
}

void PackageBlock::showLimit() {
    const int bought = counter_.model->getBagLimitNum(package_.giftID);
    const std::string limit = package_.buyTimes < 0 ? "" : limitText(package_.buyTimes, bought);
    // The end of the sale outranks the limit. drawnAt_ is set when the block is made, so this text
    // and the check in buy() judge by the same moment however long the block stays open.
    const std::string text = package_.endTime < drawnAt_ ? "已結束" : limit;
    f<Text>("downNode/txtTime")->setText(text);
    // A package without a limit has no text while its sale runs, so the background is hidden with
    // it.
    f<Node>("downNode/imgTimeBg")->isVisible = !text.empty();
}

void PackageBlock::buy() {
    if (const auto obstacle = counter_.model->findObstacle(package_, drawnAt_)) return explain(*obstacle);
    const auto deliver = [this] {
        for (std::size_t index = 0; index < icons_.size(); ++index) {
            // `index` is captured by value, because the loop is long over when the delayed call
            // runs.
            const auto fly = [this, index] { flyOff(*counter_.effects, package_.giftFormat[index], *icons_[index]); };
            // Each icon draws its own delay of up to half a second, so the goods leave one by one.
            // The limit and the gold are updated at once, without waiting for them.
            after(Milliseconds(rng().between(1, 500)), {*this, fly});
        }
        showLimit();
        counter_.onBought();
    };
    counter_.model->reqBuyPackage(package_, {*this, deliver});
}

}  // namespace tavorin::shop

/*
 * Sells the items of the feast's exchange list for feast points. The constructor builds the fixed
 * parts and the clock, while drawItems() fills a group of its own that is rebuilt after a paid
 * refresh. A card's button leads to exchange(), which checks the limit and the points, sends the
 * request and on the reply updates the points and that card in place. All figures are read from
 * the scene's model, so they must be loaded before the shop is made.
 */
#include "scene/map/feast/exchangeShop.h"

#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr int perRow = 3;
// Three columns of 210 fill the list's width of 630 exactly, so these values change together.
constexpr Size cellPitch{210, 280};
constexpr Size listSize{630, 830};

}  // namespace

ExchangeShop::ExchangeShop(FeastScene& scene) : Popup(0.7), scene_(scene) {
    const auto box = panel().add(gUI::createCommonBox(700, 1080), screen::center);
    box_ = box;
    box->addTitle("assets/image/title/title61.png");
    box->btnClose->onRelease = closeAction();
    const auto label = box->add(newText("宴會積分：", {.size = 24}), {-300, -480}, anchor::left);
    // The number starts where the measured label ends.
    points_ = box->add(newText("", {.size = 24, .color = gColor::green}), {-300 + label->width(), -480}, anchor::left);
    showPoints();

    const ExchangeInfo& info = scene.model.data().exchangeInfo;
    const auto clockLabel = box->add(newText("自動刷新：", {.size = 24}), {-300, 480}, anchor::left);
    const auto clock =
        box->add(newText("", {.size = 24, .color = gColor::green}), {-300 + clockLabel->width(), 480}, anchor::left);
    // The countdown gets the sum of the first two entries: 1000 and 600 would give 1600.
    gFunc::countDown(clock, info.refreshInfo[0] + info.refreshInfo[1], {*this, [this] { announceRefresh(); }});
    box->add(
        gUI::createCommonButton(
            {.text = "刷新", .width = 150, .height = 60, .onRelease = gUI::withClick({*this, [this] { refresh(); }})}),
        {240, 480});
    // A separate group lets drawItems() clear the list without losing the title, the points or the
    // clock; it must exist before the first call.
    items_ = box->add(newGroup());
    drawItems();
    popIn();
}

void ExchangeShop::showPoints() {
    points_->setText(priceText(scene_.model.data().exchangeInfo.surTotal));
}

void ExchangeShop::drawItems() {
    items_->clear();
    // Emptied along with the group, or the map would go on holding cards that are no longer shown.
    cells_.clear();
    const std::vector<Amount>& refreshes = scene_.model.data().exchangeInfo.exchangeRefNumInfo;
    // Entry 0 is the limit and entry 1 the number used: 5 and 2 show as 3/5, in green until none
    // is left.
    const Amount left = refreshes[0] - refreshes[1];
    const auto label = items_->add(newText("元寶刷新：", {.size = 24}), {60, -480}, anchor::left);
    items_->add(newText(fmt::format("{}/{}", left, refreshes[0]),
                        {.size = 24, .color = left > 0 ? gColor::green : gColor::red}),
                {60 + label->width(), -480}, anchor::left);

    const auto list = items_->add(newScrollView({.size = listSize}), {0, 0});
    const FeastViewModel::ExchangeProps props = scene_.model.getExchangeProp();
    int index = 0;
    for (const ExchangeSlot& slot : scene_.model.data().exchangeList) {
        // Item and cost are looked up by slot number; a slot without an entry gets an empty tuple
        // instead of an exception from at().
        const AwardTuple item = props.items.contains(slot.slot) ? props.items.at(slot.slot) : AwardTuple{};
        const AwardTuple cost = props.costs.contains(slot.slot) ? props.costs.at(slot.slot) : AwardTuple{};
        const double price = exchangePrice(cost, slot.discount);
        // Half a pitch, 105 by 140, shifts the place from the corner of the cell to its middle.
        const Point place =
            layout::gridOffset(index++, perRow, cellPitch) + Point(cellPitch.width / 2, cellPitch.height / 2);
        cells_[slot.slot] = list->add(make<gUI::ExchangeCell>(gUI::ExchangeCell::Options{
                                          .item = item,
                                          .price = priceText(price),
                                          .discount = discountBadge(slot.discount),
                                          .isBought = slot.isBought,
                                          .onExchange = {*this, [this, slot, price] { exchange(slot, price); }}}),
                                      place);
    }
    // The index has counted the slots, so 0 here means an empty list.
    if (index == 0) gUI::showEmptyText(*list, gUI::emptyListText);
}

void ExchangeShop::exchange(const ExchangeSlot& slot, double price) {
    if (!scene_.model.isChange(slot.slot)) {
        gUI::toast("兌換次數不足");
        return;
    }
    // Points equal to the price are enough.
    if (scene_.model.data().exchangeInfo.surTotal < price) {
        gUI::toast("積分不足");
        return;
    }
    // Just the slot number is kept, and the card is looked up on the reply, since a refresh may
    // have replaced the cards meanwhile.
    const auto bought = [this, number = slot.slot](const Awards& reward) {
        const Ref<gUI::ExchangeCell> cell = cells_.at(number);
        const AwardTuple item = scene_.model.getExchangeProp().items[number];
        // The effect hangs on the box, not in the scrolling list, so the icon's position is
        // converted through content coordinates into the box's own.
        const auto effect =
            box_->add(gUI::createAwardEffect(item), box_->contentToLocal(cell->icon().localToContent()));
        gMusic().playEffect("get1");
        animations::upToDisappera(*effect, {.y = 60, .onComplete = {*effect, [effect] { effect->remove(); }}});
        // Points and card change in place; drawItems() would build a new scroll view and lose the
        // player's position.
        showPoints();
        cell->setBought(!scene_.model.isChange(number));
        (void)reward;
    };
    scene_.model.reqExchange(slot.exchangeID, slot.slot, {*this, bought});
}

void ExchangeShop::refresh() {
    const std::vector<Amount>& refreshes = scene_.model.data().exchangeInfo.exchangeRefNumInfo;
    // The price rises with the number used: a base of 50 with 2 used makes 50 * 3 = 150.
    const Amount price = refreshes[2] * (refreshes[1] + 1);
    if (refreshes[1] >= refreshes[0]) {
        gUI::toast("刷新次數已達上限！");
        return;
    }
    // The frame's OK has clicked already.
    const auto confirm = [this, price] {
        // Gold is compared on confirming, with the amount the player has by then; too little leads
        // to the recharge page and no request is sent.
        if (price > userModel().data.gold) {
            gUI::gotoRecharge();
            return;
        }
        scene_.model.reqRefExchange(1, {*this, [this] {
                                            gUI::toast("刷新成功！");
                                            // The list, the costs and the refreshes left are all
                                            // drawn anew. The points stay, since gold pays for
                                            // this.
                                            drawItems();
                                        }});
    };
    gUI::createItemFrame({.format = AwardTuple::of(PlayerValue::gold, userModel().data.gold),
                          .num = price,
                          .text1 = "是否使用",
                          .text2 = "刷新物品？",
                          .okListener = {*this, confirm}});
}

void ExchangeShop::announceRefresh() {
    gUI::showTextOption({.texts = {"兌換列表正在進行刷新"},
                         .showType = gUI::ShowType::okOnly,
                         .okListener = {*this, [this] { popOut(); }}});
}

}  // namespace tavorin::feast

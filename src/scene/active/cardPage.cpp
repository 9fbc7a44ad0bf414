/*
 * Builds one page that serves both the month card and the year card, choosing the look and the
 * purchase from the tab's row. The expiry date picks one of two states: a buy button, or a stamp
 * with the date below it. A purchase leads from the first to the second without a rebuild: the
 * request answers, the stamp falls, and only then do the date, the rising gold and any VIP
 * celebration appear.
 */
#include "gamelib/celebrations.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "scene/active/hub.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

// What differs between the two cards. The gold here is only what the page shows and lets rise; the
// purchase itself goes by rechargeIndex.
struct Card {
    const char* title;
    const char* background;
    bool hasOverlay;
    Amount gold;
    const char* price;
    int rechargeIndex;
    const char* note;
    Color dateColor;
};

Card cardOf(bool isYearCard) {
    if (isYearCard) {
        return {"assets/image/title/title156.png",
                "assets/image/bg/bg211.jpg",
                false,
                2880,
                "C288",
                8,
                "*年卡元寶請到任務列表中領取",
                gColor::yellow};
    }
    return {"assets/image/title/title37.png",
            "assets/image/bg/bg87.jpg",
            true,
            280,
            "C28",
            7,
            "*月卡元寶請到任務列表中領取",
            gColor::red};
}

/// The gold of the card, rising from the middle of the screen.
void showGold(Scene& screen, Amount gold) {
    // The gold fades in over 200 ms, then rises 100 from 200 ms to 1200 ms. The fade-out starts at
    // 1000 ms and so ends together with the rise, after which the node removes itself.
    const auto effect = screen.add(gUI::createAwardEffect(AwardTuple::of(PlayerValue::gold, gold)), screen::center);
    gMusic().playEffect("get1");
    tween::from(*effect, {.alpha = 0, .time = 200ms});
    tween::to(*effect, {.y = screen::center.y - 100, .time = 1000ms, .delay = 200ms});
    tween::to(*effect, {.alpha = 0, .time = 200ms, .delay = 1000ms, .onComplete = {*effect, [effect = effect.get()] {
                                                                                       effect->remove();
                                                                                   }}});
}

}  // namespace

void createMonthCard(Hub& hub, int index) {
    // Row id 13 is the year card; a tab with another id gets the month card.
    const bool isYearCard = hub.row(index).id == 13;
    const Card card = cardOf(isYearCard);
    addTitle(hub, card.title);
    addBackground(hub, card.background);
    if (card.hasOverlay) hub.page.add(newImage("assets/image/bg/bg86.jpg"), {pageSize.width / 2, 0}, anchor::top);

    const gUI::NumImgOptions vertical{.imgType = 11, .diret = gUI::Orientation::vertical};
    hub.page.add(gUI::createNumImg(static_cast<double>(card.gold), vertical), {150, 360});
    hub.page.add(gUI::createNumImg(100, vertical), {600, 360});

    const Point buyPlace{pageSize.width / 2, 960};
    const auto buy = hub.page.add(newGroup(), buyPlace);
    const auto button = buy->add(
        ui::newButton({.image = "assets/image/button/btn23.png", .over = "assets/image/button/btn23_over.png"}));
    const auto price = buy->add(gUI::createNumImg(card.price, {.imgType = 12}));
    price->setScale(0.5);
    price->setAnchor(anchor::center);

    const auto stamp = hub.page.add(gUI::newClaimStamp(), {pageSize.width / 2, 900});
    stamp->setPicture("assets/image/tip/tip41.png");
    const auto validity = hub.page.add(newGroup(), {pageSize.width / 2, 1030});
    // The label ends and the date starts at the same point, so the two meet there and a new date
    // can't run into the label.
    const auto label = validity->add(newText("有效期至：", {.size = 26, .color = gColor::black}), {}, anchor::right);
    const auto date = validity->add(newText("", {.size = 28, .color = card.dateColor}), {}, anchor::left);
    const auto showDate = [date = date.get()](GameTime expiry) { date->setText(timelib::formatDate(expiry)); };
    showDate(hub.model.cardExpiry(isYearCard));
    hub.page.add(newText(card.note, {.size = 24, .color = gColor::lightWhite}), {pageSize.width / 2, 1070});
    (void)label;

    // A card still counts as running in the very second it expires: with an expiry of 1000, the
    // stamp shows at 1000 and the buy button at 1001.
    const bool isRunning = timelib::getCurTime() <= hub.model.cardExpiry(isYearCard);
    buy->isVisible = !isRunning;
    stamp->isVisible = isRunning;
    validity->isVisible = isRunning;

    // The actions hold the hub by reference, so it must outlive the page; the card is copied
    // because it is a local of this function.
    button->onRelease = gUI::withClick(
        {*buy, [&hub, isYearCard, card, buy = buy.get(), stamp, validity = validity.get(), showDate] {
             // Read before the request, as the purchase may raise the level and the celebration
             // needs both the old and the new one.
             const int formerVipLV = userModel().data.vipLV;
             hub.model.reqMonthCardInfo(
                 card.rechargeIndex,
                 {*buy, [&hub, isYearCard, card, buy, stamp, validity, showDate, formerVipLV](bool vipChanged) {
                      buy->isVisible = false;
                      // The date is read again inside, since the one shown so far dates from
                      // before the purchase. It stays hidden until the stamp has landed.
                      stamp->stamp({*stamp, [&hub, isYearCard, card, validity, showDate, formerVipLV, vipChanged] {
                                        showDate(hub.model.cardExpiry(isYearCard));
                                        validity->isVisible = true;
                                        tween::from(*validity, {.alpha = 0, .time = 300ms});
                                        showGold(hub.screen, card.gold);
                                        if (vipChanged) gUI::VIPUp(formerVipLV, userModel().data.vipLV);
                                    }});
                  }});
         }});
}

}  // namespace tavorin::active

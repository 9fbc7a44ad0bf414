/*
 * Builds the feast's hall from back to front: background, host button, servants with speech
 * bubbles, street, bottom bar and corner buttons. The message, shop and ranking buttons ask the
 * model first and open their popup when the request is done. The fixed parts are made once, in the
 * constructor; refOpenFeast() redraws what depends on the player's own feast and the visits left,
 * and refreshHouse() redraws the street.
 */
#include "scene/map/feast/feastHall.h"

#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "scene/map/feast/exchangeShop.h"
#include "scene/map/feast/feastHouse.h"
#include "scene/map/feast/feastLookup.h"
#include "scene/map/feast/feastMessages.h"
#include "scene/map/feast/feastStreet.h"
#include "scene/map/feast/hallFigures.h"
#include "scene/map/feast/hostingDialog.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Point hostPlace{375, 190};
/// Low enough that the host button above it leaves its signboard in sight; its doorstep is the greeters' line.
constexpr Point doorPlace{375, 340};
constexpr double bottomY = 1294;

/// A bobbing speech bubble over a servant, which leads somewhere when tapped.
Ref<Group> newServantSign(std::string_view label, Action onTap) {
    auto sign = newGroup();
    sign->add(newPicture("role/3.png"), {0, 0}, anchor::top);
    // Box, tail and label share a group of their own, so they bob together while the figure stands
    // still.
    const auto bubble = sign->add(newGroup(), {0, -40});
    bubble->add(ui::newSprite9Image("assets/image/image9/image119.png", {130, 52}));
    bubble->add(newImage("assets/image/chat/chat13.png"), {0, 30});
    bubble->add(newText(label, {.size = 18, .color = gColor::hex("431c02")}), {0, -2});
    animations::upDownAction(*bubble);
    // The tap lies on the whole sign, so the figure answers as well as the bubble.
    gFunc::setTap(*sign, gUI::withClick(std::move(onTap)));
    return sign;
}

}  // namespace

FeastHall::FeastHall(FeastScene& scene) : scene_(scene) {
    add(newPicture("bg/bg1.jpg"), {}, anchor::topLeft)->setSize({screen::width, screen::height});
    // Order of adding is order of drawing: the walkers pass behind the door and the host button,
    // while the greeters, added after addHost(), stand in front.
    walkers_ = add(newGroup());
    addHost();
    greeters_ = add(newGroup());
    addServants();
    street_ = add(make<FeastStreet>(scene));
    addBottom();
    addCorners();
    // Comes last because it writes to hostBubble_ from addHost() and subNum from addBottom(), and
    // fills the two groups added above.
    refOpenFeast();
}

void FeastHall::addHost() {
    add(newPicture("other/6.png"), doorPlace);
    const auto host = insertWithTag("btnHost", newImage("assets/image/button/btn88.png"), hostPlace);
    gFunc::setTap(*host, gUI::withClick({*this, [this] { pressHost(); }}), {.pressedScale = 1.05});

    const auto bubble = add(newGroup(), hostPlace - Point(0, 82));
    bubble->add(ui::newSprite9Image("assets/image/image9/image119.png", {200, 52}));
    bubble->add(newImage("assets/image/chat/chat13.png"), {0, 30});
    // Left empty here; refOpenFeast() sets the words, which depend on whether a feast is open.
    hostBubble_ = bubble->add(newText("", {.size = 22, .color = gColor::hex("431c02")}), {0, -2});
    animations::upDownAction(*bubble);
}

void FeastHall::addServants() {
    const auto messages =
        add(newServantSign(
                "消息",
                {*this,
                 [this] {
                     scene_.model.reqVisitMessage({*this, [this] { scene_.view.add(make<FeastMessages>(scene_)); }});
                 }}),
            {375, 640});
    messages->name = "btnMessages";
    const auto warning = messages->add(newImage("assets/image/other/warn.png"), {52, -66});
    // Set once, when the hall is built; refOpenFeast() does not update it.
    warning->isVisible = scene_.model.data().joinFeastInfo.isHaveEnemyFeast == 1;

    const auto shop =
        add(newServantSign(
                "積分兌換",
                {*this,
                 [this] {
                     // The shop reads the exchange data in its constructor, so it is made inside
                     // the callback and not next to the request.
                     scene_.model.reqIntoExchange({*this, [this] { scene_.view.add(make<ExchangeShop>(scene_)); }});
                 }}),
            {375, 960});
    shop->name = "btnExchange";
}

void FeastHall::addBottom() {
    // The bar lies over the street, so it blocks touches that would otherwise reach what is
    // beneath it.
    add(newImage("assets/image/bg/bg205.png"), {screen::center.x, screen::height}, anchor::bottom)->blockTouches();
    const auto visits = add(newText("赴宴次數：", {.size = 24}), {30, bottomY}, anchor::left);
    subNum = add(newText("", {.size = 24, .color = gColor::green}), {30 + visits->width(), bottomY}, anchor::left);

    // Unlike the messages and the shop, the lookup needs no request first and is added to the hall
    // itself, not to the scene's view.
    const auto lookup = [this] { add(make<FeastLookup>(scene_)); };
    const auto button = add(gUI::createCommonButton({.text = "編號赴宴", .onRelease = gUI::withClick({*this, lookup})}),
                            {650, bottomY});
    button->setScale(0.8);
    // At a scale of 0.8 half the button's drawn width is 0.4 of width(); 6 more leave a gap. A
    // width of 200 ends the text at 650 - 80 - 6 = 564.
    add(newText("通過玩家編號查詢宴會", {.size = 22}), {650 - button->width() * 0.4 - 6, bottomY}, anchor::right);
}

void FeastHall::addCorners() {
    const auto rank = [this] {
        scene_.model.reqRankList({*this, [this] {
                                      // Read inside the callback, so the dialog gets the ranking
                                      // as it stands after the request. Of myRankInfo, entry 0 is
                                      // the place and entry 1 the score.
                                      const FeastData& data = scene_.model.data();
                                      scene_.view.add(make<gUI::RankDialog>(gUI::RankDialog::Options{
                                          .titlePath = "assets/image/title/title25.png",
                                          .scoreName = "宴會分數",
                                          .entries = data.feastScoreRank,
                                          .ownPlace = data.myRankInfo[0],
                                          .ownScore = data.myRankInfo[1],
                                          .tabName = "宴會榜",
                                          .ownColors = {gColor::lightWhite, gColor::color3, gColor::green}}));
                                  }});
    };
    const auto button = insertWithTag(
        "btnRank", gUI::createCommonButton({.btnType = 31, .onRelease = gUI::withClick({*this, rank})}), {70, 60});
    button->setScale(0.75);
    insertWithTag(
        "btnClose",
        ui::newButton({.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick({*this, gUI::homeORmap})}),
        {700, 46});
    add(newPicture("title/2.png"), {375, 46});
}

void FeastHall::refOpenFeast() {
    // Both groups are emptied first, so repeated calls do not pile up figures, and without an open
    // feast they simply stay empty.
    walkers_->clear();
    greeters_->clear();
    const JoinFeastInfo& own = scene_.model.data().joinFeastInfo;
    // Stands before the early return, because the visits left are shown with or without a feast of
    // one's own.
    subNum->setText(fmt::format("{}/{}", scene_.model.visitsLeft(), own.joinNumList[0]));
    if (own.isOpenFeast <= 0) {
        hostBubble_->setText("點擊舉辦宴會");
        return;
    }
    hostBubble_->setText("點擊進入宴會");
    startWalkers(*walkers_);
    // Goes on the same spot as the door picture from addHost() and covers it; the greeters come
    // after it and so stand in front.
    greeters_->add(newPicture("other/2.png"), doorPlace);
    addGreeters(*greeters_);
}

void FeastHall::refreshHouse() {
    street_->redraw();
}

void FeastHall::pressHost() {
    // At 0 the hosting dialog opens without a request. Otherwise the house opens in the callback,
    // once the model has asked for the player's own feast.
    if (scene_.model.data().joinFeastInfo.isOpenFeast == 0) {
        scene_.view.add(make<HostingDialog>(scene_));
        return;
    }
    scene_.model.reqGoMyFeast({*this, [this] { openFeastHouse(scene_); }});
}

}  // namespace tavorin::feast

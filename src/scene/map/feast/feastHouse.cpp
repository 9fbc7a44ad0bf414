/*
 * Shows one feast as a layer over the hall: a scrolling picture with the seats, a plate with the
 * score and countdown, and the messages below. The constructor builds the fixed parts once, then
 * refresh() fills top_, desks_ and down_, which can be cleared and redrawn apart from the rest.
 * Tapping a free seat opens a SeatDialog, whose completion leads back to refresh(). The host is
 * shown the result or the report on absent guests, while a visitor who may join walks in. Leaving
 * through close() also redraws the hall's own-feast parts.
 */
#include "scene/map/feast/feastHouse.h"

#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/feast/feastResult.h"
#include "scene/map/feast/guestMessages.h"
#include "scene/map/feast/guestScenes.h"
#include "scene/map/feast/houseSeats.h"
#include "scene/map/feast/seatDialog.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::feast {
namespace {

constexpr Size pictureSize{750, 1040};
constexpr double stripPitch = 190;
constexpr int strips = 6;
// The plate ends above the heads of the first pair of guests, who sit at 350.
constexpr Size topPlate{700, 150};
// The plate's texts are placed relative to this height, so the host's name at -45 lies at 107 and
// the score at 37 lies at 189.
constexpr double topPlateY = 152;

}  // namespace

// The view-model must already hold the wanted feast, because the constructor copies feastInfo at
// once. FeastLookup and FeastMessages therefore call this from the callback of reqIntoFeast.
Ref<FeastHouse> openFeastHouse(FeastScene& scene) {
    return scene.view.add(make<FeastHouse>(scene));
}

// info_ is a copy, so the house keeps its host and times even if the view-model's feastInfo
// changes, while guests and score are read afresh on each redraw. The groups must exist before
// refresh(), which clears them, and refresh() must come before the scrolling and showOwnFeast(),
// which use the bands and txtValue it creates.
FeastHouse::FeastHouse(FeastScene& scene) : scene_(scene), info_(scene.model.data().feastInfo) {
    add(ui::newMaskLayer(1))->setColor(gColor::black);
    config_ = FeastViewModel::getFeastConfig(info_.type);
    mayJoin_ = scene_.model.getIsCanJoin(info_.hostID);
    buildPicture();
    down_ = add(newGroup(), {screen::center.x, pictureSize.height});
    top_ = add(newGroup(), {screen::center.x, topPlateY});
    add(newPicture(info_.type == 2 ? "title/4.png" : "title/5.png"), {screen::center.x, 40});
    insertWithTag("btnClose",
                  ui::newButton({.image = "assets/image/button/btn67.png",
                                 .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                  {700, 46});
    addDancers();
    refresh();

    if (mayJoin_ && firstFreeBand_) gFunc::scrollToItem(*picture_, *firstFreeBand_, {.isToDown = true});
    if (ownBand_) {
        gFunc::scrollToItem(*picture_, *ownBand_, {.isToDown = true});
        tween::chain(*ownSeat_,
                     {{.scale = 1.04, .time = 800ms}, {.scale = 0.97, .time = 800ms}, {.scale = 1, .time = 400ms}});
    }
    if (info_.hostID == userModel().data.userID) showOwnFeast();
    if (mayJoin_) walkIn();
}

void FeastHouse::buildPicture() {
    const int type = std::max(info_.type, 1);
    picture_ = add(ui::newCusScrollView({.size = pictureSize}), {0, 0}, anchor::topLeft);
    picture_->content().add(newPicture(fmt::format("bg/bg{}_1.jpg", type)), {0, 0}, anchor::topLeft);
    // The first picture's height tells where the repeated strips begin. If it is 1000 high, the
    // six strips lie at 1000, 1190 and so on up to 1950.
    const auto first = picture_->content().children().back();
    for (int strip = 0; strip < strips; ++strip) {
        picture_->content().add(newPicture(fmt::format("bg/bg{}_2.jpg", type)),
                                {0, first->height() + strip * stripPitch}, anchor::topLeft);
    }
    desks_ = picture_->content().add(newGroup());
}

void FeastHouse::addDancers() {
    // One dancer for every four seats, rounded down: 10 seats give two, at heights 475 and 995.
    // Without a config row there are no seats and no dancers.
    const int seats = config_ ? config_->seatNum : 0;
    for (int dancer = 0; dancer < seats / 4; ++dancer) {
        picture_->content().add(
            gUI::createEffectSprite(
                {.name = "dance", .time = 2000ms, .loop = endless, .loopDirection = gUI::LoopDirection::bounce}),
            {screen::center.x, 475.0 + dancer * 520});
    }
}

void FeastHouse::refresh(bool pulse) {
    // Asked again on each refresh, before refDesk(), because the answer decides whether free seats
    // get a guiding hand and a tap.
    mayJoin_ = scene_.model.getIsCanJoin(info_.hostID);
    refTop(pulse);
    refDown();
    refDesk();
}

// Clearing top_ drops the old score and clock, so each call makes a new txtValue and starts the
// countdown on a new clock text. Code that animates the score must take txtValue after this has
// run.
void FeastHouse::refTop(bool pulse) {
    constexpr double size = 22;
    top_->clear();
    top_->add(ui::newSprite9Image("assets/image/image9/image117.png", topPlate));
    const FeastData& data = scene_.model.data();
    top_->add(newText(info_.hostName, {.size = 26, .color = gColor::deepYellow}), {0, -45});
    const int seats = config_ ? config_->seatNum : 0;
    top_->add(gUI::createLabelledValue("宴會席位：", fmt::format("{}/{}", data.tNotice.size(), seats), gColor::green,
                                       gColor::lightWhite, size),
              {-300, -5}, anchor::left);
    top_->add(
        gUI::createLabelledValue("玩家編號：", std::to_string(info_.hostID), gColor::green, gColor::lightWhite, size),
        {40, -5}, anchor::left);

    const Amount score = scene_.model.getFeastCalInfo();
    const auto label = top_->add(newText("宴會分數：", {.size = size}), {-300, 37}, anchor::left);
    txtValue =
        top_->add(newText(std::to_string(score), {.size = size, .color = score < 0 ? gColor::red : gColor::green}),
                  {-300 + label->width(), 37}, anchor::left);
    if (pulse) tween::chain(*txtValue, {{.scale = 1.6, .time = 500ms}, {.scale = 1, .time = 500ms}});

    const auto clockLabel = top_->add(newText("倒計時：", {.size = size}), {40, 37}, anchor::left);
    const auto clock =
        top_->add(newText("", {.size = size, .color = gColor::green}), {40 + clockLabel->width(), 37}, anchor::left);
    const bool isOwn = info_.hostID == userModel().data.userID;
    // For the host's own finished feast the clock stays empty and no countdown starts, since
    // showOwnFeast() presents the result instead of announceEnd().
    if (isOwn && scene_.model.isResultDue()) return;
    // The end is the opening time plus the duration: opened at 1000 with 7200 seconds, the feast
    // ends at 8200. Without a config row the end equals the opening time.
    const GameTime end = info_.openTime + (config_ ? config_->expiredSeconds : 0);
    gFunc::countDown(clock, end, {*this, [this] { announceEnd(); }});
}

void FeastHouse::refDown() {
    down_->clear();
    down_->add(newImage("assets/image/box/box100.jpg"), {0, 0}, anchor::top);
    down_->add(newText("宴會信息", {.size = 28, .color = gColor::deepYellow}), {0, 26});
    down_->add(createGuestMessages(scene_.model), {0, 50}, anchor::top);
}

// Seats count from 1 and share a band in pairs: 1 and 2 in the first, 3 and 4 in the second. The
// band references are reset first, as they would otherwise keep pointing at bands just cleared
// away.
void FeastHouse::refDesk() {
    desks_->clear();
    firstFreeBand_ = nullptr;
    ownBand_ = nullptr;
    const int seats = config_ ? config_->seatNum : 0;
    const std::vector<Guest>& guests = scene_.model.data().tNotice;
    const int type = std::max(info_.type, 1);
    Ref<Group> band;
    double y = bandFirstY;
    for (int seat = 1; seat <= seats; ++seat) {
        if (seat % 2 == 1) {
            // The next band starts below the previous one by at least bandHeight, or by more if
            // that band's content is taller.
            if (band) y += band->height() > 0 ? std::max(bandHeight, band->height()) : bandHeight;
            band = desks_->add(newBand(type), {0, y});
        }
        const auto found = std::ranges::find(guests, seat, &Guest::seat);
        const Guest* guest = found == guests.end() ? nullptr : &*found;
        const auto box = drawSeat(*band, seat, guest);
        if (guest && guest->userID == userModel().data.userID && !ownBand_) {
            ownBand_ = band;
            ownSeat_ = seat % 2 == 1 ? Ref<Node>(box) : Ref<Node>(band);
        }
        // Stays null for a player who may not join, so the constructor then has no free seat to
        // scroll to.
        if (!guest && mayJoin_ && !firstFreeBand_) firstFreeBand_ = band;
    }
}

// Odd seats go left of the centre and even ones right. Only a free seat shown to a player who may
// join gets the hand and the tap.
Ref<Group> FeastHouse::drawSeat(Group& band, int seat, const Guest* guest) {
    const int type = std::max(info_.type, 1);
    const auto box = band.add(newSeatBox(type, seat, guest), {screen::center.x + (seat % 2 == 1 ? -seatX : seatX), 0});
    if (guest || !mayJoin_) return box;
    const auto hand = box->add(newImage("assets/image/other/guide.png"), {0, -70});
    animations::upDownAction(*hand, 300ms);
    gFunc::setTap(*box, gUI::withClick({*this, [this, seat, box, hand] { offerSeat(seat, box, hand); }}),
                  {.pressedScale = 0.95});
    return box;
}

void FeastHouse::offerSeat(int seat, const Ref<Group>& box, const Ref<Node>& hand) {
    const bool pulses = seat % 2 == 0;
    // The dialog and what follows it lie in the house, so that they go with it when the feast ends.
    add(make<SeatDialog>(scene_, SeatDialog::Options{.deskIndex = seat,
                                                     .userID = info_.hostID,
                                                     .holdTime = info_.openTime,
                                                     .obj = box,
                                                     .imgGuide = hand,
                                                     .onDone = {*this, [this, pulses] { refresh(pulses); }}}));
}

// A due result replaces everything else here, and confirming it removes the house. Otherwise, if
// guests came during the host's absence, the score first appears without their share and is raised
// later. With a score of 50 and a report of 30, it reads 20 until countUp sets 50.
void FeastHouse::showOwnFeast() {
    if (scene_.model.isResultDue()) {
        add(make<ResultDialog>(scene_, info_.type, Action{*this, [this] { remove(); }}));
        return;
    }
    const Amount score = scene_.model.getFeastCalInfo();
    const auto countUp = [this, score] {
        // Holds on to the text that is current now, so both animation steps work on the same node
        // even if refTop() later replaces txtValue.
        const Ref<Text> value = txtValue;
        after(300ms, {*value, [value, score] {
                          tween::to(*value, {.scale = 1.6,
                                             .time = 600ms,
                                             .onComplete = {*value, [value, score] {
                                                                value->setText(std::to_string(score));
                                                                tween::to(*value, {.scale = 1, .time = 500ms});
                                                            }}});
                      }});
    };
    if (const auto report = showOfflineReport(*this, scene_.model, {*this, countUp})) {
        txtValue->setText(std::to_string(score - report->iScore));
    }
}

void FeastHouse::walkIn() {
    // The cover goes on before the walk starts and is removed by the walk's callback, so the house
    // stays hidden until then.
    const auto cover = add(ui::newMaskLayer(1));
    cover->setColor(gColor::black);
    playJoinWalk(*this, info_.hostName, {*cover, [cover] { cover->remove(); }});
}

void FeastHouse::announceEnd() {
    gUI::showTextOption(
        {.texts = {"宴會已結束"}, .showType = gUI::ShowType::okOnly, .okListener = {*this, [this] { close(); }}});
}

void FeastHouse::close() {
    // The action is copied before remove(), so that nothing is read through this house once it has
    // left the view.
    const Action refOpenFeast = scene_.refOpenFeast;
    remove();
    refOpenFeast();
}

}  // namespace tavorin::feast

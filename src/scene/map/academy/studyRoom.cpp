/*
 * Shows one study room with its owner, seats, notices and countdown, and carries out sitting down
 * and robbing. An action first passes the cooldown check and goes to the model; the reply then
 * leads to a message with a redraw or to an animation. `refresh` draws the seats and `refDown` the
 * notices, both from the model's current data, and animations call them separately so that a seat
 * doesn't change too early. Covers lie over the room during these animations and go when the seats
 * have been drawn again.
 */
#include "scene/map/academy/studyRoom.h"

#include <fmt/format.h>

#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/skeletalRole.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/academy/academyPictures.h"
#include "scene/map/academy/duelScene.h"
#include "scene/map/academy/memberFigure.h"
#include "scene/map/academy/noticeList.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::academy {
namespace {

constexpr double seatFigureScale = 0.65;

/// The middle of its desk's top.
Point seatPlace(int seat) {
    // Seats count from 1, so the three stand at -245, 0 and +245 from the screen's middle.
    return {screen::center.x + (seat - 2) * 245, 975};
}

void showRobCoolDown(GameTime until) {
    const std::string wait = timelib::formatMinuteCeil(gFunc::secondsUntil(until));
    const auto dialog = gUI::showCusOption(
        {.obj = newText("打壓失敗，" + wait + "內無法打壓同一玩家", {.size = 28}), .showType = gUI::ShowType::okOnly});
    // Inserted at index 0, so the mask lies behind the dialog's own content.
    dialog->insert(ui::newMaskLayer(0.7), 0);
}

}  // namespace

// The groups for seats and notices are created once and in their drawing order; later redraws only
// refill them.
StudyRoom::StudyRoom(AcademyViewModel& model, Options options)
    : model_(model), options_(std::move(options)), coolTime_(model.data().coolTime) {
    add(ui::newMaskLayer());
    add(newPicture("bg/4.jpg"), screen::center);
    addOwner();
    // Seats are numbered from 1 and `seats_` from 0, here and wherever a seat is looked up.
    for (int seat = 1; seat <= seatCount; ++seat) seats_[seat - 1] = add(newGroup(), seatPlace(seat));
    notices_ = add(newGroup());
    addHeader();
    insertWithTag("btnClose",
                  ui::newButton({.image = "assets/image/button/btn67.png",
                                 .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                  {700, 46});
    // Needs the seat groups and `notices_`, so it comes after both have been made.
    redraw();
    // Comes last, so that the popup lies over the finished room.
    if (options_.isJustCreated) addCreationNotice();
}

void StudyRoom::addHeader() {
    constexpr double textSize = 22;
    const StudyMember& owner = model_.data().tRoomInfo.owner;
    const auto header = add(newGroup(), {screen::center.x, 80});
    header->add(ui::newSprite9Image("assets/image/image9/image117.png", {550, 120}));
    header->add(
        gUI::createLabelledValue(owner.nickName + "：", UserModel::getOfficeName(owner.look.officeLV), gColor::orange),
        {0, -24}, anchor::center);

    // The income depends on the owner's office alone, whoever sits at the desks.
    const std::string income = fmt::format("每分鐘{}翰林經驗", getMinuteAward(owner.look.officeLV));
    const auto clock = newText("", {.size = textSize, .color = gColor::orange});
    gFunc::countDown(clock, model_.data().roomTime, {*this, [this] { announceEnd(); }});
    const layout::Nodes row = {gUI::createLabelledValue("效果：", income, gColor::orange, gColor::lightWhite, textSize),
                               newText("    倒計時：", {.size = textSize}), clock};
    // The parts are all added at the same place; `centerInX` then sets them side by side in the
    // order of `row`.
    for (const Ref<Node>& entry : row) header->add(entry, {0, 24}, anchor::left);
    layout::centerInX(0, row);
}

void StudyRoom::addOwner() {
    const auto place = add(newGroup(), {screen::center.x, 525});
    place->add(newPicture("other/desk.png"), {0, 70});
    // The owner's figure gets no `onRob`, so it never shows a rob control.
    place->add(createMemberFigure(model_.data().tRoomInfo.owner))->setScale(0.8);
    place->add(createOpenBook(), {0, -8});
}

void StudyRoom::addCreationNotice() {
    gMusic().playEffect("miracle");
    const auto notice = add(make<gUI::Popup>(0.5));
    const auto box = notice->panel().add(newGroup(), screen::center);
    box->add(newImage("assets/image/box/box104.png"));
    box->add(newImage("assets/image/tip/tip166.png"), {0, -140});
    box->add(newText("    大人，隊伍已經創建成功，快快邀請官場同僚通過編號前來學習吧~",
                     {.size = 28, .color = gColor::yellow, .width = 550}),
             {0, -15});
    box->add(newText(fmt::format("玩家編號：{}", userModel().data.userID), {.size = 30, .color = gColor::green}),
             {0, 75});
    notice->shade().onTap({*notice, [notice] { notice->remove(); }});
    notice->popIn();
}

// Draws a seat from scratch in one of three forms: taken, free for this player to sit at, or free
// but out of reach. The desk is there in each of them.
void StudyRoom::drawSeat(int seat, const std::optional<StudyMember>& member) {
    Group& place = *seats_[seat - 1];
    // Also drops what an animation has left here, such as the figure that `showSeated` adds or the
    // one that `kickAnimation` hides.
    place.clear();
    const auto desk = place.insertWithTag(fmt::format("desk{}", seat), newPicture("other/desk.png"), {0, 42});
    desk->setScale(0.6);
    if (member) {
        Action onRob;
        // The action keeps a copy of the member, since the model's seats may change before the
        // tap.
        if (model_.canRob(*member)) onRob = {*this, [this, seat, target = *member] { rob(seat, target); }};
        place.insertWithTag("figure", createMemberFigure(*member, onRob))->setScale(seatFigureScale);
        place.add(createOpenBook(), {0, -6})->setScale(0.7);
    } else if (!model_.data().isInRoom && model_.data().tRoomInfo.owner.userID != userModel().data.userID) {
        // The hand shows only on a free seat, and only to a player who is neither studying already
        // nor the owner of this room.
        animations::upDownAction(*place.insertWithTag("hand", newImage("assets/image/other/guide.png"), {0, -35}),
                                 300ms);
        // The desk stands at 0.6, so 0.55 makes it shrink slightly under the finger.
        gFunc::setTap(*desk, gUI::withClick({*this, [this, seat] { sitDown(seat); }}), {.pressedScale = 0.55});
    }
}

void StudyRoom::refresh() {
    for (int seat = 1; seat <= seatCount; ++seat) drawSeat(seat, model_.data().tRoomInfo.seats[seat - 1]);
}

// Apart from `refresh`, because `showSeated` and `kick` bring the notices up to date while the
// seats still have to wait.
void StudyRoom::refDown() {
    notices_->clear();
    notices_->add(createNoticeList(model_.getNoticeSort()));
}

// An empty message redraws without a toast.
void StudyRoom::redraw(std::string_view message) {
    if (!message.empty()) gUI::toast(message);
    refresh();
    refDown();
}

void StudyRoom::close() {
    // A member has no hall to go back to. The room goes with the scene, so it is still there if the hub refuses.
    model_.data().isInRoom ? gUI::homeORmap() : remove();
}

// After the player's confirmation the model enters anew, and only its callback removes the room
// and then tells the owner of this scene.
void StudyRoom::announceEnd() {
    // `onStudyEnded` is copied because it runs after `remove`, when `options_` may be gone with
    // the room.
    const Action leave{*this, [this, onStudyEnded = options_.onStudyEnded] {
                           remove();
                           onStudyEnded();
                       }};
    gUI::showTextOption({.texts = {"學習已結束"},
                         .showType = gUI::ShowType::okOnly,
                         .okListener = {*this, [this, leave] { model_.reqEnter(leave); }}});
}

// Tells the player about the wait itself, so callers simply return when it is true.
bool StudyRoom::isCoolingDown() const {
    // The moment `coolTime_` itself still counts as cooling down.
    if (timelib::getCurTime() > coolTime_) return false;
    gUI::toast("冷卻時間未到，先休息一下吧");
    return true;
}

void StudyRoom::sitDown(int seat) {
    if (isCoolingDown()) return;
    if (model_.data().isInRoom) {
        gUI::toast("你已經在學習中");
        return;
    }
    // A refusal redraws, so that the player sees who holds the seats now. States other than these
    // two count as success.
    const auto show = [this, seat](SitState state) {
        if (state == SitState::taken) return redraw("該席位已有玩家入座");
        if (state == SitState::ended) return redraw("該房間學習已結束");
        showSeated(seat);
    };
    model_.reqSitDown(options_.teamID, seat, {*this, show});
}

// Puts the player's figure on the seat by hand instead of calling `refresh`, so that it can fade
// in; the refresh at the end replaces it with the regular one and its book.
void StudyRoom::showSeated(int seat) {
    refDown();
    Group& place = *seats_[seat - 1];
    // The seat may have been redrawn without a hand since the tap.
    if (const Ref<Node> hand = place.find("hand")) hand->remove();
    const auto figure = place.add(createMemberFigure(ownMember(seat)));
    figure->setScale(seatFigureScale);
    // The figure is fully visible after 300 + 300 = 600ms, long before the tip ends and the seat
    // is drawn again.
    tween::from(*figure, {.alpha = 0, .time = 300ms, .delay = 300ms});

    const auto cover = add(newGroup());
    cover->add(ui::newMaskLayer());
    const auto tip = cover->add(newImage("assets/image/tip/tip171.png"), screen::center + Point(0, 100));
    const Action finish{*this, [this, cover] {
                            cover->remove();
                            refresh();
                        }};
    tip->alpha = 0;
    // The tip appears within 100ms, rises by 200 in 900ms and fades in another 900ms, so `finish`
    // runs after 1900ms.
    tween::chain(*tip, {{.alpha = 1, .time = 100ms},
                        {.y = tip->y - 200, .time = 900ms},
                        {.alpha = 0, .time = 900ms, .onComplete = finish}});
}

void StudyRoom::rob(int seat, const StudyMember& target) {
    if (isCoolingDown()) return;
    // `target` is a reference, but the lambda holds a copy of it, so it stays valid until the
    // reply.
    model_.reqRobSit(options_.teamID, seat, target.userID,
                     {*this, [=, this](const RobResult& result) { showRobbery(seat, target, result); }});
}

// Sorts the reply in two steps: first whether the attempt took place at all, then how it ended.
// Refusals that concern the seat or the room redraw it, while a wait only opens a dialog.
void StudyRoom::showRobbery(int seat, const StudyMember& target, const RobResult& result) {
    switch (result.state) {
        case RobState::robbedByAnother: return redraw("該席位已被其他玩家搶走");
        case RobState::officeRisen: return redraw("該玩家官品升級，無法搶位");
        case RobState::ended: return redraw("該房間學習已結束");
        case RobState::tooSoon: return showRobCoolDown(result.robCoolTime);
        case RobState::done: break;
    }
    // The duel treats whatever isn't a victory as a defeat, so other outcomes have to be kept from
    // it here.
    if (result.outcome != RobOutcome::won && result.outcome != RobOutcome::lost) return redraw();
    // Runs once the duel scene has closed. Until then the seats keep their old look, so the
    // verdict isn't given away and `kick` still finds the loser in place.
    const auto afterDuel = [=, this] { result.outcome == RobOutcome::won ? kick(seat, target) : redraw(); };
    add(createDuelScene(result.outcome, target, {*this, afterDuel}));
}

// Plays the eviction step by step: 300ms pause, 700ms for the shoe, 600ms of flight, and so
// `finish` after about 1600ms. Only the notices change at the start, as the loser must still be
// seen on the seat.
void StudyRoom::kick(int seat, const StudyMember& target) {
    refDown();
    const auto cover = add(ui::newMaskLayer());
    // Redraws before the cover goes, so the room already shows its new state when it is uncovered.
    const Action finish{*this, [this, cover] {
                            redraw();
                            cover->remove();
                        }};
    const auto throwShoe = [=, this] {
        gMusic().playEffect("drop");
        // Starts 150 above the desk's top, at the height of the sitting figure.
        const auto shoe = add(gUI::newSkeletalRole({.skeletonName = "throwShoe"}), seatPlace(seat) - Point(0, 150));
        after(700ms, {*this, [=, this] {
                          shoe->remove();
                          kickAnimation(seat, target, finish);
                      }});
    };
    // The steps are bound to the room and not to the seat, whose children are replaced on a
    // redraw.
    after(300ms, {*this, throwShoe});
}

// Lets a copy of the loser's body fly off, since the figure on the seat belongs to the seat's
// group and carries a name plate and a bubble.
void StudyRoom::kickAnimation(int seat, const StudyMember& target, Action done) {
    constexpr double halfHeight = 160;
    // Looks for the tag given in `drawSeat`. Hiding is enough, because the redraw in `done` clears
    // the seat.
    if (const Ref<Node> figure = seats_[seat - 1]->find("figure")) figure->isVisible = false;
    // The flier's origin lies at the body's middle so that it spins around it. At scale 0.5 the
    // body's offset of 160 becomes 80, which makes up for the 80 taken off here, so the flight
    // starts exactly on the desk's top.
    const auto flier = add(newGroup(), seatPlace(seat) - Point(0, halfHeight / 2));
    flier->add(createUpperBody(target.look), {0, halfHeight});
    flier->setScale(0.5);
    const Action land{*this, [flier, done] {
                          flier->remove();
                          done();
                      }};
    // Ends left of the screen's edge after one full turn, so the flier can be removed without
    // being seen to vanish.
    tween::to(*flier, {.x = -150, .y = 500, .scale = 0.6, .rotation = -360, .time = 600ms, .onComplete = land});
}

}  // namespace tavorin::academy

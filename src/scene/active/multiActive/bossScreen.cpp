// The boss screen: the day's boss with its bar, the prop slot and the drop button, the top lists, the running notices
// and, once the boss is dead, its treasure box.

#include <cstdlib>

#include <fmt/format.h>

#include "engine/loop/tween.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/awardsPopup.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/propModel.h"
#include "model/userModel.h"
#include "scene/active/multiActive/bossBlood.h"
#include "scene/active/multiActive/dropShow.h"
#include "scene/active/multiActive/multiActiveNav.h"
#include "scene/active/multiActive/noticeLine.h"
#include "scene/active/multiActive/propPanel.h"
#include "scene/active/multiActive/topLists.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::multiActive {
namespace {

constexpr Point rolePlace{screen::center.x, 560};
constexpr Point barPlace{screen::center.x, 300};
constexpr Point slotPlace{screen::center.x, 830};
constexpr Point dropPlace{screen::center.x, 940};
// The same spot as the boss's picture: afterDrop clears the boss before it shows the box, and a
// screen that opens on a dead boss does not draw one.
constexpr Point boxPlace{screen::center.x, 560};
constexpr double slotRise = 300;

// A drop runs through drop, dropped, play, hit, showDropAward and afterDrop, each started by the
// reply, the show or the popup before it. The blood and awards are read from the model at each
// step, so they are those of the latest reply. afterDrop decides whether the next round or the
// treasure box follows.
class BossScreen final : public Group {
public:
    // The groups, the slot and the button are made before the switch, as drawBoss, refresh and
    // showBox write into them. The model must already hold the state of the activity, which
    // activeView sees to.
    BossScreen(MultiNav nav, std::optional<int> shopPropID) : nav_(std::move(nav)), shopPropID_(shopPropID) {
        add(ui::newMaskLayer(0.01), screen::center);
        add(newImage(nav_.art("bg2.jpg"), screen::size), screen::center);
        add(newImage("assets/image/bg/bg125.png"), {screen::center.x, 0}, anchor::top);
        boss_ = add(newGroup());
        slot_ = insertWithTag("propSlot", newGroup(), slotPlace);
        gFunc::setTap(*slot_, {*this, [this] { openPanel(); }});
        btnUse_ = insertWithTag("btnUse",
                                gUI::createCommonButton({.text = powerful() ? powerful()->buttionTxt : "",
                                                         .width = 160,
                                                         .onRelease = gUI::withClick({*this, [this] { drop(); }})}),
                                dropPlace);
        box_ = add(newGroup());
        switch (nav_.model->getBossStatus(nav_.activeID)) {
            case BossStatus::alive:
                drawBoss();
                refresh();
                break;
            case BossStatus::dead:
            case BossStatus::prizeTaken:
                btnUse_->isVisible = false;
                showBox();
                break;
            case BossStatus::dayOver:
                boss_->isVisible = btnUse_->isVisible = false;
                add(newImage("assets/image/bg/bg196.png"), boxPlace);
                add(newText(nav_.model->noticeText(nav_.activeID, 4), {.size = 26, .color = gColor::lightWhite}),
                    boxPlace, anchor::center);
                break;
        }
        lists_ = add(make<TopLists>(nav_));
        notices_ = add(make<NoticeLine>(nav_), {screen::center.x, screen::height - 20});
        notices_->refreshNotice();
        const auto close = insertWithTag("btnClose", newImage("assets/image/button/btn67.png"), {700, 60});
        gFunc::setTap(*close, {*this, [this] {
                                   gMusic().playEffect("button");
                                   remove();
                               }});
    }

private:
    const PowerfulRow* powerful() const { return nav_.model->getPowerfulRow(nav_.activeID); }

    // The blood left as a percent text. Bar, label and picture all derive from it, so they agree:
    // "50.01" gives a bar of 50.01, the label "50.01%" and role3.png. The percent sign is added by
    // the label's callers.
    std::string percentText() const {
        const PowerfulRow* row = powerful();
        return bloodPercentText(nav_.model->data.txtBloodValue, row ? row->maxBlood : 0, bossPercent);
    }

    double percent() const { return std::strtod(percentText().c_str(), nullptr); }

    std::string rolePicture() const { return nav_.art(fmt::format("role{}.png", bossQuarter(percentText()))); }

    // Starts from an empty group, so it can run again after each drop. This is also where the
    // picture moves on to a new quarter; hit() changes the bar and its label alone.
    void drawBoss() {
        boss_->clear();
        boss_->add(newImage(nav_.art("name.png")), {150, 190});
        imgRole = boss_->add(newImage(rolePicture()), rolePlace);
        animations::upDownAction(*imgRole);
        imgBlood = boss_->add(
            make<BloodBar>({.look = BloodBar::Look::single, .value = percent(), .width = 560, .labelSize = 22}),
            barPlace);
        imgBlood->setLabel(percentText() + "%");
    }

    // The prop slot.

    void refresh(std::optional<int> propID = std::nullopt) {
        // afterDrop removes the slot once the boss is dead, and a prop panel opened earlier may
        // still report a choice after that.
        if (!slot_ || !isExist(slot_)) return;
        const std::optional<int> held = nav_.model->propIndex(nav_.activeID);
        if (propID) {
            propID_ = *propID;
        } else if (isFirstFill_ && shopPropID_) {
            propID_ = *shopPropID_;
        } else {
            propID_ = held.value_or(0);
        }
        // The shop's choice counts once; later fills without an id go by what the model names.
        isFirstFill_ = false;
        slot_->clear();
        const bool isEmpty = !held;
        btnUse_->setAvailable(!isEmpty);
        if (isEmpty) {
            // With nothing held, even a prop asked for or brought from the shop is dropped. The 0
            // is what drop() and openPanel() take for an empty slot.
            propID_ = 0;
            slot_->add(newImage("assets/image/props/icon_back/1.png"));
            slot_->add(newImage("assets/image/props/light_mask.png"));
            slot_->add(newText("點擊", {.size = 26, .color = gColor::lightWhite}), {0, -16}, anchor::center);
            slot_->add(newText("購買", {.size = 26, .color = gColor::lightWhite}), {0, 16}, anchor::center);
        } else {
            // A prop without a record is drawn with the number 0.
            const PropModel* record = userModel().prop(propID_);
            slot_->add(gUI::createIconWithNumNotTap(AwardTuple::prop(propID_, record ? record->number : 0)));
        }
    }

    /// A tap on the slot opens the shop while it is empty, the storage otherwise.
    void openPanel() {
        gMusic().playEffect("button");
        showPropPanel(
            nav_,
            {.openIndex = propID_ == 0 ? 1 : 2, .isChange = 2, .listener = {*this, [this](int id) { refresh(id); }}});
    }

    // A drop.

    void drop() {
        if (propID_ == 0 || !nav_.model->checkCanDropPropTime(nav_.activeID)) return;
        // Kept apart from `propID_`, which may change before the reply comes; the show, the hurt
        // and the awards must be those of the prop sent.
        const int propID = propID_;
        nav_.model->reqPropAck(nav_.activeID, propID, {*this, [this, propID](const Json&) { dropped(propID); }});
    }

    void dropped(int propID) {
        const Data& data = nav_.model->data;
        // The boss is down but not by this player's drop: the text is shown without a drop show or
        // awards popup, and afterDrop goes straight on to the box. A killing drop of the player's
        // own still plays in full and reaches the box when the awards are closed.
        if (data.txtBloodValue <= 0 && !data.isMykill) {
            gUI::toast(data.killText);
            btnUse_->isVisible = false;
            afterDrop();
        } else {
            play(propID);
            notices_->refreshNotice();
        }
        // Both outcomes refresh the lists, without waiting for the show to end.
        lists_->rebuild();
    }

    void play(int propID) {
        // Hidden until afterDrop, so the button cannot start a second drop during the show.
        btnUse_->isVisible = false;
        const PowerfulRow* row = powerful();
        // Without a row the drop plays as the flight upwards.
        playDrop(*nav_.root, {.animation = row ? row->animation : 3,
                              .picture = nav_.art(fmt::format("{}_effect.png", propID)),
                              .slot = slot_,
                              .onHit = {*this, [this, propID](Milliseconds barTime) { hit(propID, barTime); }},
                              .onEnd = {*this, [this, propID] { showDropAward(propID); }}});
    }

    // Runs when the slot has risen. The model already holds the blood after the drop, so the bar
    // is set to its new value here and falls over `barTime`.
    void hit(int propID, Milliseconds barTime) {
        // The reference may outlive the picture, as clearing the boss group removes it from the
        // screen.
        if (imgRole && isExist(imgRole)) {
            const double y = imgRole->y;
            tween::to(*imgRole, {.y = y - 50, .time = 100ms});
            // The way back waits for the 100 ms of the way up; without the delay both would move
            // `y` at once.
            tween::to(*imgRole, {.y = y, .time = 100ms, .delay = 100ms});
        }
        // The slot is refilled below while out of sight, and afterDrop brings it back at its own
        // place.
        slot_->isVisible = false;
        const auto hurt = add(
            gUI::createNumImg("-" + std::to_string(nav_.model->getPropHurt(nav_.activeID, propID)), {.imgType = 12}),
            {screen::center.x - 60, 250});
        animations::riseAndFade(*hurt, 300);
        if (imgBlood && isExist(imgBlood)) {
            imgBlood->setTrailTime(barTime);
            imgBlood->setValue(percent());
            imgBlood->setLabel(percentText() + "%");
        }
        const PropModel* record = userModel().prop(propID);
        // The same prop stays in the slot while some are left; after the last one, refresh falls
        // back to what the model names.
        refresh(record && record->number > 0 ? std::optional(propID) : std::nullopt);
    }

    // The end of the show leads here, whether it ran out or was cut short by a tap. The next step
    // waits until the popup is closed.
    void showDropAward(int propID) {
        // The same figure that hit() floats over the boss; a hurt of 50 reads "+50" in both parts
        // of the note.
        const Amount hurt = nav_.model->getPropHurt(nav_.activeID, propID);
        const std::string score = std::to_string(hurt);
        // A prop that adds no score shows no score line.
        const std::string note = hurt > 0 ? "活動積分 +" + score + "       活動分數 +" + score : "";
        nav_.root->add(make<gUI::AwardsPopup>(gUI::AwardsPopup::Options{.awards = nav_.model->data.tReward,
                                                                        .title = "assets/image/tip/tip130.png",
                                                                        .note = note,
                                                                        .rowPitch = 160,
                                                                        .hasFanfare = true,
                                                                        .onClosed = {*this, [this] { afterDrop(); }}}));
    }

    void afterDrop() {
        if (nav_.model->data.txtBloodValue <= 0) {
            boss_->clear();
            slot_->remove();
            // Cleared as well as removed, so that the test in refresh stops a late choice from the
            // panel.
            slot_ = nullptr;
            return showBox();
        }
        // The show left the slot raised, so it is put back before it is shown again.
        slot_->y = slotPlace.y;
        slot_->isVisible = true;
        btnUse_->isVisible = true;
        drawBoss();
    }

    // The treasure box.

    void showBox() {
        // Draws the box in one of two states: taken, a still picture without a tap, or waiting,
        // with its light, hint and tap.
        box_->clear();
        if (nav_.model->data.isPrize) {
            box_->add(newImage("assets/image/other/box3.png"), boxPlace);
            return;
        }
        light_ = box_->add(newImage("assets/image/light/light11.png"), boxPlace);
        animations::circle(*light_, 5000ms);
        chest_ = box_->insertWithTag("box", newImage("assets/image/other/box1.png"), boxPlace);
        // What the box asks for; it goes once the box is open, as it is absent when the screen opens on an open box.
        boxHint_ = box_->add(newGroup(), {screen::center.x, 820});
        boxHint_->add(newImage("assets/image/bg/bg196.png"));
        boxHint_->add(newText(nav_.model->noticeText(nav_.activeID, 3), {.size = 26, .color = gColor::lightWhite}),
                      {0, 0}, anchor::center);
        gFunc::setTap(*chest_,
                      {*this, [this] {
                           gMusic().playEffect("button");
                           // The handler stays on the chest after it is opened, so a tap once the
                           // prize is taken ends here and sends nothing.
                           if (nav_.model->data.isPrize) return;
                           nav_.model->reqAllclothingAward(nav_.activeID, {*this, [this](const Json&) { opened(); }});
                       }});
    }

    // Shows the box open for half a second, then the awards, and leaves the same picture that
    // showBox draws for a prize already taken.
    void opened() {
        // The reply may come after the chest has left the screen.
        if (!chest_ || !isExist(chest_)) return;
        chest_->setPicture("assets/image/other/box2.png");
        after(500ms, {*this, [this] {
                          nav_.root->add(
                              make<gUI::AwardsPopup>(gUI::AwardsPopup::Options{.awards = nav_.model->data.tReward,
                                                                               .title = "assets/image/tip/tip130.png",
                                                                               .rowPitch = 160,
                                                                               .hasFanfare = true}));
                          chest_->setPicture("assets/image/other/box3.png");
                          // Light and hint are hidden rather than removed, which leaves the
                          // chest's group as it is.
                          light_->isVisible = false;
                          boxHint_->isVisible = false;
                      }});
    }

    MultiNav nav_;
    std::optional<int> shopPropID_;
    // True until the first refresh; keeps the shop's choice from coming back after later drops.
    bool isFirstFill_ = true;
    // The prop in the slot, 0 for none.
    int propID_ = 0;
    Ref<Group> boss_;
    Ref<Node> imgRole;
    Ref<BloodBar> imgBlood;
    Ref<Group> slot_;
    Ref<gUI::CommonButton> btnUse_;
    Ref<Group> box_;
    Ref<Node> light_;
    Ref<Image> chest_;
    Ref<Group> boxHint_;
    Ref<TopLists> lists_;
    Ref<NoticeLine> notices_;
};

}  // namespace

// The screen is made in the reply, not before, because its constructor picks boss, box or notice
// from the state this request brings. `nav` is captured by value, since the caller's reference may
// be gone by then.
void activeView(const MultiNav& nav, std::optional<int> shopPropID) {
    nav.model->reqIntoActive(nav.activeID, {*nav.root, [nav, shopPropID](const Json&) {
                                                nav.root->add(make<BossScreen>(nav, shopPropID));
                                            }});
}

}  // namespace tavorin::multiActive

/*
 * Fills a loaded full-screen layout with one wife's figure, name, values and chat, and routes its
 * buttons to favouring, rewarding, teaching and closing. The view model changes the wife in place,
 * and the callbacks given to the requests and dialogs then reread her through showValues(),
 * isAddRed() and showAwardRed(). A new action must likewise refresh each part that it can change.
 * The wife is held by reference and must outlive the page.
 */
#include "scene/home/wife/wifeDetail.h"

#include <fmt/format.h>

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/rulesPage.h"
#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/home/wife/favourResult.h"
#include "scene/home/wife/rewardDialog.h"
#include "scene/home/wife/skillDialog.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::wives {

WifeDetail::WifeDetail(Ref<WifeViewModel> model, const WifeModel& wife, Action onClose)
    : model_(std::move(model)), wife_(wife), onClose_(std::move(onClose)) {
    // The channel is kept so that the voice can be cut off when a favour's result appears or the
    // page closes.
    voice_ = wifeFigure::playSound(wife.wifeID);
    add(ui::newMaskLayer());
    // Must come before the calls below, which look up their nodes in this layout by path.
    layout_ = add(ui::load("assets/json/wife/wifeView.json"));
    add(gUI::createRuleBtn(RulesPage::wives), {80, 58});
    showWife();
    wireButtons();
    wireChatBox();
    showValues();
    isAddRed();
    showAwardRed();
}

void WifeDetail::showWife() {
    const Ref<Group> back = layout_->f("gBack");
    back->add(wifeFigure::createFullBody(wife_.wifeID), {screen::center.x, 930}, anchor::bottom)->setScale(0.7);
    const Ref<Node> namePlate = back->f<Node>("imgRoleNameBg");
    // The plate is brought in front of the figure just added, and the name is added after it, so
    // that neither ends up hidden behind her.
    namePlate->toFront();
    back->add(wifeFigure::createNameImg(wife_.wifeID), namePlate->position());
    layout_->f<Text>("gContent/txtInstro")->setText(wife_.info);
}

void WifeDetail::wireButtons() {
    const auto wire = [this](std::string_view path, void (WifeDetail::*action)()) {
        layout_->f<ui::Button>(path)->onRelease = gUI::withClick({*this, [this, action] { (this->*action)(); }});
    };
    wire("gButton/gButton1/btn", &WifeDetail::askToFavour);
    wire("gButton/gButton2/btn", &WifeDetail::showRewardDialog);
    wire("gButton/gButton3/btn", &WifeDetail::showSkillDialog);
    wire("btnClose", &WifeDetail::close);
    if (!userModel().data.isOpenStrip) {
        layout_->f<Image>("gButton/gButton1/imgBtnTip")->setPicture("assets/image/tip/tip31_1.png");
    }
}

void WifeDetail::wireChatBox() {
    Group& box = *layout_->f("gChatBox");
    const auto say = [this, &box] { box.f<Text>("txtChatContent")->setText(WifeViewModel::getWifeText(wife_.wifeID)); };
    say();
    // Owned by the box, so the reference to it holds whenever this runs. The text changes before
    // the animation starts, so the box pops in with the new line.
    box.onTap(gUI::withClick({box, [say, &box] {
                                  say();
                                  animations::popIn(box);
                              }}));
}

void WifeDetail::showValues() {
    // The order of the values is the order of the fields: favour goes to txtText1, the number of
    // children to txtText2, charm to txtText3 and experience to txtText4.
    for (int index = 0; const Amount value : {wife_.favor, Amount{std::ssize(wife_.childs)}, wife_.charm, wife_.exp}) {
        layout_->f<Text>(fmt::format("gBase/txtText{}", ++index))->setText(std::to_string(value));
    }
}

void WifeDetail::isAddRed() {
    layout_->f<Node>("gButton/gButton3/imgRed")->isVisible = WifeViewModel::isAddSkillLv(wife_);
}

void WifeDetail::showAwardRed() {
    layout_->f<Node>("gButton/gButton2/imgRed2")->isVisible = WifeViewModel::getAwardRed();
}

void WifeDetail::askToFavour() {
    // Worked out once and passed on to favour(), so the sum that the player confirms is also the
    // one checked against the gold.
    const Amount cost = WifeViewModel::getFavourCost(wife_);
    gUI::createItemFrame({.format = AwardTuple::of(PlayerValue::gold, userModel().data.gold),
                          .num = cost,
                          .text1 = "是否消耗",
                          .text2 = "進行操作",
                          .okListener = {*this, [this, cost] { favour(cost); }}});
}

void WifeDetail::favour(Amount cost) {
    // Gold equal to the cost is enough; only a shortage leads to the recharge.
    if (cost > userModel().data.gold) {
        gUI::gotoRecharge();
        return;
    }
    const Action refresh{*this, [this] {
                             isAddRed();
                             showValues();
                         }};
    model_->reqSexualBeauty(wife_.wifeID, {*this, [this, refresh](const Encounter& encounter) {
                                               gMusic().stopChannel(voice_);
                                               // Shown on the parent, so that it lies over this
                                               // page instead of inside it. The values and the dot
                                               // are reread when the result calls refresh, not as
                                               // soon as the reply lands.
                                               showFavourResult(*parent(), encounter, refresh);
                                           }});
}

void WifeDetail::showRewardDialog() {
    // A reward can change her favour and charm and uses up a prop, so both the values and the dot
    // of the reward button are reread.
    const Action rewarded{*this, [this] {
                              showValues();
                              showAwardRed();
                          }};
    add(make<RewardDialog>(model_, wife_, rewarded, Action{*this, [this] { isAddRed(); }}));
}

void WifeDetail::showSkillDialog() {
    // The values follow each raise at once, while the skill button's dot is worked out again when
    // the dialog is closed.
    add(make<SkillDialog>(model_, wife_, Action{*this, [this] { showValues(); }},
                          Action{*this, [this] { isAddRed(); }}));
}

void WifeDetail::close() {
    gMusic().stopChannel(voice_);
    // The callback runs while the page still stands. remove() comes last, since it may let go of
    // the page and its members.
    onClose_();
    remove();
}

}  // namespace tavorin::wives

/*
 * Lists up to three candidates for one child and lets the player marry one or draw new ones. The
 * frame, the child's own card and the refresh button are built once, while refresh clears content_
 * and draws the candidates and the countdown from the model. The countdown sets isFreeDue_, and
 * askToRefresh reads it to choose between the free request and the paid one; either ends in
 * refresh again. The candidates have to be in model_->lookMarryChildInfo before the dialog is
 * created.
 */
#include "scene/home/marriage/recruitDialog.h"

#include "gamelib/figures/familyFigures.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/dialoguePage.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/textDialog.h"
#include "model/userModel.h"
#include "scene/home/marriage/consentDialog.h"
#include "scene/home/marriage/pieces.h"
#include "ui/ui.h"

namespace tavorin::marriage {
namespace {

constexpr int roomForCandidates = 3;
constexpr double entryHeight = 230;
constexpr double listTop = 455;
// The list is 3 times 230, or 690, high, so its middle lies at 455 + 345 = 800.
constexpr Point listMiddle{screen::center.x, listTop + entryHeight* roomForCandidates / 2};
constexpr double portraitX = 170;
constexpr double particularsX = 285;
constexpr double bottomY = 1203;

}  // namespace

RecruitDialog::RecruitDialog(Ref<MarriageViewModel> model, int childID, Action rebuild)
    : Popup(dialogShade), model_(std::move(model)), childID_(childID), rebuild_(std::move(rebuild)) {
    panel().add(gUI::createRedCommonBox(
        {.height = 1200, .titlePath = "assets/image/title/title87.png", .btnClose = {*this, [this] { popOut(); }}}));
    gold_ = panel().add(make<gUI::ResourceLabel>(PlayerValue::gold), {180, 145});
    addOwnChild();
    panel().add(
        ui::newStrokeText("招親對象：", {.size = 30, .color = gColor::deepYellow, .strokeColor = gColor::black}),
        {80, listTop - 32}, anchor::left);
    panel().add(newWell({610, entryHeight * roomForCandidates}), listMiddle);
    panel().add(
        gUI::createCommonButton({.text = "立即刷新", .onRelease = gUI::withClick({*this, [this] { askToRefresh(); }})}),
        {575, bottomY});
    content_ = panel().add(newGroup());
    refresh();
    popIn();
}

void RecruitDialog::addOwnChild() {
    const ChildModel& child = ownChild(childID_);
    panel().add(newCard({610, 200}), {screen::center.x, 285});
    panel().add(newImage("assets/image/marriage/niche.png", {170, 176}), {portraitX, 285});
    const auto bust = panel().add(childFigure::createChildBody(child), {portraitX, 328});
    bust->setScale(0.5);
    gUI::cutOffBelow(*bust, 84);
    panel().add(newParticulars(child, userModel().data.nickName, child.getTotalAttr()), {particularsX, 225});
}

void RecruitDialog::refresh() {
    // Cleared before addCountdown, which may set it at once when the free draw is already due;
    // clearing it afterwards would lose that.
    isFreeDue_ = false;
    gold_->refresh();
    content_->clear();
    const std::vector<MarriageOffer>& candidates = model_->lookMarryChildInfo.sideInfo;
    // Candidates beyond the third are not drawn, and with fewer than three the remaining room
    // stays empty. Positions count from 1 because Consent::index does.
    for (int position = 1; position <= std::min<int>(roomForCandidates, std::ssize(candidates)); ++position) {
        addCandidate(candidates[position - 1], position);
    }
    if (candidates.empty()) content_->add(newText("暫無招親對象", {.size = 30}), listMiddle);
    addCountdown();
}

void RecruitDialog::addCandidate(const MarriageOffer& offer, int position) {
    // Taking half a position off puts the entry's origin in the middle of its slot: 570, 800 and
    // 1030 for positions 1 to 3.
    const auto entry = content_->add(newGroup(), {0, listTop + (position - 0.5) * entryHeight});
    entry->add(newImage("assets/image/marriage/niche.png", {170, 196}), {portraitX, 0});
    entry->add(newContainer({164, 190}), {portraitX, 0})->add(newStandingChild(offer.child, 0.5), {0, 162});
    entry->add(newParticulars(offer.child, offer.fatherName, offer.totalAttr), {particularsX, -60});
    if (position < roomForCandidates)
        entry->add(newImage("assets/image/other/line9.png"), {screen::center.x, entryHeight / 2});

    const MarriageViewModel::Consent consent{.childID = childID_, .requestID = offer.requestID, .index = position};
    const Action marry{*this, [this, consent] { parent()->add(createConsentDialog(model_, consent, rebuild_)); }};
    entry->add(gUI::createCommonButton({.text = "聯姻", .btnType = 36, .onRelease = gUI::withClick(marry)}), {580, 45});
}

// The model gives the time that is left, and the countdown wants the moment of its end, so the
// current time is added: with 600 seconds left at 5000 the end is 5600.
void RecruitDialog::addCountdown() {
    const auto text = content_->add(newText("", {.size = 26}), {85, bottomY}, anchor::left);
    // Due as the clock reaches zero, and at once when it already has.
    gFunc::countDown({.text = text,
                      .stages = {{.end = timelib::getCurTime() + model_->timeToFreeRefresh(),
                                  .words = gFunc::labelled("刷新倒計時："),
                                  .onEnd = {*this, [this] { isFreeDue_ = true; }},
                                  .showsZero = false}},
                      .isCallback = true});
}

void RecruitDialog::askToRefresh() {
    const Action redraw{*this, [this] { refresh(); }};
    // When the free draw is due, the ordinary look request is sent, the same one that MatchChoice
    // makes before it opens this dialog.
    if (isFreeDue_) return model_->reqLookMarryObject(childID_, redraw);

    constexpr AwardTuple price = AwardTuple::of(PlayerValue::gold, MarriageViewModel::refreshGold);
    const Action pay{*this, [=, this] {
                         // The gold is checked when the player confirms and not when the question
                         // appears, as the balance may have changed in between. Without the 100
                         // gold no request is sent and the player is taken to the recharge page.
                         if (userModel().canAfford(price)) return model_->reqRefreshMarryObject(childID_, redraw);
                         gUI::gotoRecharge();
                     }};
    gUI::createItemFrame(
        {.format = price, .num = price.amount, .text1 = "是否消耗", .text2 = "進行刷新", .okListener = pay});
}

}  // namespace tavorin::marriage

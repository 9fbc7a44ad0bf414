/*
 * Shows the alliance recharge event: a countdown, a scrolling list of reward tiers and a band with
 * the totals and the payers. Each tier block picks its progress figure and its button or stamp
 * from the model when it is built. Pressing the button first asks the server for the event's state
 * again, then goes to the recharge scene or claims the award. A successful claim updates its own
 * block in place, with no rebuild of the page.
 */
#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/activeTime.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/awardPopup.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/maskedBar.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "gamelib/taps.h"
#include "scene/map/alliance/hallPages.h"
#include "scene/map/alliance/rechargeRecord.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::alliance {
namespace {

// The header, the tiers and the payers below them share the screen's height, none over another.
constexpr double listTop = 175;
constexpr Size listSize{750, 900};
constexpr double blockGap = 10;
// The height of a block with at most one row of awards. Each further row adds awardRowHeight, so
// three rows give 330 + 2 * 132 = 594.
constexpr double blockBase = 330;
constexpr double awardRowHeight = 132;

/// One tier: its awards, its progress and its button.
class TierBlock final : public Group {
public:
    TierBlock(AllianceStage& stage, const RechargeRow& tier, const ActiveWindow& window) : stage_(stage), tier_(tier) {
        const RechargeState& state = stage.model().intoAllianceRechargeInfo;
        // The type of goal decides whether the tier counts the money paid or the number of payers;
        // the same choice sets the panel, the title and the wording.
        const bool isAmount = tier.rewardType == RechargeGoal::amount;
        const Amount value = isAmount ? state.amount : state.payers;
        const int rows = gUI::AwardGrid::rowsFor(static_cast<int>(tier.rewardFormat.size()));
        height_ = blockBase + std::max(rows - 1, 0) * awardRowHeight;
        add(ui::newSprite9Image(isAmount ? "assets/image/box/box134.png" : "assets/image/box/box135.png",
                                {720, height_}, 30),
            {0, height_ / 2});
        add(newImage(isAmount ? "assets/image/title/title193.png" : "assets/image/title/title194.png"), {0, 30});
        grid_ = add(gUI::createAwardGrid(tier.rewardFormat, {.pitch = {122, awardRowHeight}}), {0, 62});
        const double barY = height_ - 55;
        add(newText(isAmount ? "聯盟充值金額達到：" : "聯盟充值人數達到：", {.size = 22}), {-330, barY - 36},
            anchor::left);
        add(ui::newSprite9Image("assets/image/progress/progress1_bg1.png", {420, 28}, 14), {-120, barY + 5});
        // A target of 0 counts as fully reached, which also avoids a division by zero. A value of
        // 150 out of 200 gives 75, and 300 out of 200 gives 150, which is cut to 100 for the bar.
        const double share = tier.rechargeMoney > 0 ? 100.0 * static_cast<double>(value) / tier.rechargeMoney : 100;
        gUI::pakProgress(add(newImage("assets/image/scene/alliance/other/expBar.png", {410, 20}), {-120, barY + 5}),
                         std::min(share, 100.0));
        add(newText(fmt::format("{}/{}", value, tier.rechargeMoney), {.size = 20}), {-120, barY + 5}, anchor::center);
        const auto record = add(newImage("assets/image/box/box131.png"), {250, barY - 62});
        add(newText("領取記錄", {.size = 22}), {250, barY - 62}, anchor::center);
        gFunc::setTap(*record, gUI::withClick({*this, [this] { openRecord(); }}));
        // The stamp, the texts and the button all use this one place, so a later change of state
        // lands where the button stood.
        place_ = {250, barY - 2};
        // The order of the cases matters: a claimed or exhausted tier is settled before the
        // progress is looked at. The closing text needs both a missed target and a phase after
        // running, so a tier that was reached keeps its claim button while awards are being
        // collected.
        const auto claim = stage.model().isGetAward(tier.rechargeLevel);
        if (claim == TierClaim::claimed) {
            grid_->putOutLights();
            add(newImage("assets/image/tip/tip22.png"), place_);
        } else if (claim == TierClaim::allTaken) {
            showAllTaken();
        } else if (value < tier.rechargeMoney && window.phase() > ActivePhase::running) {
            add(newText("活動已結束", {.size = 24}), place_, anchor::center);
        } else {
            const bool isReached = value >= tier.rechargeMoney;
            button_ = add(gUI::createCommonButton({.text = isReached ? "立即領取" : "前往充值",
                                                   .width = 186,
                                                   .height = 69,
                                                   .btnType = isReached ? 6 : 13,
                                                   .onRelease = {*this, [this, isReached] { press(isReached); }}}),
                          place_);
            button_->setScale(0.8);
        }
    }

    double blockHeight() const { return height_; }

private:
    // Runs from the constructor, when there is no button yet, and from claim(), when there is one
    // to hide; hence the null check.
    void showAllTaken() {
        grid_->putOutLights();
        if (button_) button_->isVisible = false;
        add(newText("已全部領取", {.size = 28}), place_, anchor::center);
    }

    void openRecord() {
        AllianceStage& stage = stage_;
        const int tier = tier_.rechargeLevel;
        // The record is read from the model inside the reply, when the request for this tier has
        // come back.
        stage.model().reqGetRecord(
            tier, {*this, [&stage] { stage.sceneGroup().add(newClaimRecord(stage.model().lookGetInfo)); }});
    }

    void press(bool isReached) {
        // isReached is fixed when the block is built, so the press does what the button's text
        // promised, even if the reply brings new totals.
        stage_.model().reqIntoAllianceRecharge({*this, [this, isReached] {
                                                    if (!isReached) return gFunc::gotoScene("home.rechargeView");
                                                    gMusic().playEffect("button");
                                                    claim();
                                                }});
    }

    void claim() {
        // The layer covers the scene while the claim is under way, so every path out of here has
        // to remove it.
        const auto blocker = stage_.sceneGroup().add(ui::newMaskLayer());
        const int tier = tier_.rechargeLevel;
        // The tier is checked again because the request in press() has just returned, and other
        // members may have taken the last awards since the block was built.
        if (stage_.model().isGetAward(tier) == TierClaim::allTaken) {
            gUI::toast("本檔獎勵已全部被領取");
            showAllTaken();
            blocker->remove();
            return;
        }
        // Whatever ends the request takes the layer away.
        stage_.model().reqGetAllianceAward(
            tier,
            {*this,
             [this, blocker, tier](const Awards& reward) {
                 // On success the layer stays until the stamp's animation ends; then the button is
                 // hidden and the awards are shown. On failure only the layer goes, so the button
                 // remains for another try.
                 grid_->putOutLights();
                 const auto stamp = add(newImage("assets/image/tip/tip22.png"), place_);
                 animations::seal(
                     *stamp,
                     {.onComplete = {*this, [this, blocker, reward, tier] {
                                         blocker->remove();
                                         button_->isVisible = false;
                                         gUI::showAwardPopup({.awards = reward, .line = "恭喜大人成功領取獎勵"});
                                         std::erase(stage_.model().allianceInfo.isGetAllianceRecharge, tier);
                                     }}});
             }},
            {*blocker, [blocker] { blocker->remove(); }});
    }

    AllianceStage& stage_;
    RechargeRow tier_;
    double height_ = blockBase;
    Point place_;
    Ref<gUI::AwardGrid> grid_;
    // Null unless the constructor reached its last case, the one that offers a claim or a
    // recharge.
    Ref<gUI::CommonButton> button_;
};

class RechargePage final : public Group {
public:
    RechargePage(AllianceStage& stage, Action onClosed) : stage_(stage) {
        add(ui::newMaskLayer(1));
        add(newImage("assets/image/scene/alliance/bg/bg4.jpg", screen::size), screen::center);
        add(newImage("assets/image/scene/alliance/title/title24.png"), {375, 50});
        const ActiveWindow* window = activeTime::firstWindow(ActiveFamily::allianceRecharge);
        // The window is copied into the page, as the blocks and the countdown use it. If there is
        // no such event, a default window stands in.
        window_ = window ? *window : ActiveWindow{};
        add(newText("活動日期: " + AllianceViewModel::getDateStr(window_.aStart, window_.aEnd),
                    {.size = 24, .color = gColor::yellow}),
            {375, 105}, anchor::center);
        countdown_ = add(newText("", {.size = 26, .color = gColor::green}), {375, 145}, anchor::center);
        // Tied to the scene group for its OK button, so leaving for home or the map does not
        // depend on this page still being there.
        const Action ended{*this, [this] {
                               gUI::showTextOption({.texts = {"活動已結束"},
                                                    .showType = gUI::ShowType::okOnly,
                                                    .okListener = {stage_.sceneGroup(), [] { gUI::homeORmap(); }}});
                           }};
        // One countdown passes through the phases in turn. The tallying phase has no words, and
        // just the end of the claiming phase brings up the closing dialog.
        timer_ = gFunc::countDown(
            {.text = countdown_,
             .stages = gFunc::phaseStages(
                 window_, {{.phase = ActivePhase::announced, .words = gFunc::labelled("活動開始倒計時：")},
                           {.phase = ActivePhase::running, .words = gFunc::labelled("活動倒計時：")},
                           {.phase = ActivePhase::tallying, .words = {}},
                           {.phase = ActivePhase::claiming, .words = gFunc::labelled("領獎倒計時："), .onEnd = ended}}),
             .isCallback = true});
        // The tiers go in before the payers, so that the payers' band lies over the list.
        addTiers();
        addPayers();
        insertWithTag("btnClose",
                      ui::newButton({.image = "assets/image/button/btn127.png",
                                     .onRelease = gUI::withClick({*this,
                                                                  [this, onClosed] {
                                                                      // The timer is cancelled before the page is removed,
                                                                      // so the closing dialog cannot come up for a page
                                                                      // already closed. The caller is told last.
                                                                      timer_.cancel();
                                                                      remove();
                                                                      onClosed();
                                                                  }})}),
                      {694, 60});
    }

private:
    void addTiers() {
        const auto list = add(newScrollView({.size = listSize}), {375, listTop}, anchor::top);
        double top = 0;
        for (const RechargeRow& tier : serverData().table<RechargeRow>()) {
            const auto block = list->add(make<TierBlock>(stage_, tier, window_), {listSize.width / 2, top});
            // Blocks have different heights, so each starts where the one before ended plus the
            // gap: after a block of 330 the next starts at 340.
            top += block->blockHeight() + blockGap;
        }
        // The gap after the last block is taken off and 80 is added as space at the end. Blocks of
        // 330 and 462 give 802 + 80 = 882; with no tiers the result is 80.
        list->setScrollSize({0, std::max(top - blockGap, 0.0) + 80});
    }

    void addPayers() {
        const RechargeState& state = stage_.model().intoAllianceRechargeInfo;
        // The band begins where the list ends, at 175 + 900 = 1075, so a change to either constant
        // moves the payers along.
        const double bandTop = listTop + listSize.height;
        // The payers stand on a band of their own, under which the tiers scroll away.
        add(ui::newSprite9Image("assets/image/image9/image117.png",
                                {screen::width + 20, screen::height - bandTop + 10}),
            {screen::center.x, bandTop - 4}, anchor::top);
        const double y = bandTop + 30;
        const TextStyle style{.size = 24, .color = gColor::yellow};
        add(newText(fmt::format("聯盟累計充值金額：{}", state.amount), style), {30, y}, anchor::left);
        add(newText(fmt::format("累計充值人數:{}  人", state.payers), style), {420, y}, anchor::left);
        const auto payers = add(newScrollView({.size = {720, 170}}), {375, y + 20}, anchor::top);
        // Payers are numbered from 1 in the order the model holds them; nothing is sorted here.
        for (int index = 0; const PayerRow& payer : state.rank) {
            payers->add(newText(fmt::format("{}.{}  {}  累計充值{}元", index + 1, payer.nickName,
                                            AllianceViewModel::getAlliancePost(payer.position), payer.amount),
                                {.size = 24}),
                        {20, 18 + index * 34.0}, anchor::left);
            ++index;
        }
        // Each row takes 34, so five payers need 180, more than the 170 on view, and the list
        // begins to scroll.
        payers->setScrollSize({0, 34.0 * state.rank.size() + 10});
        if (state.rank.empty()) gUI::showEmptyText(*payers, gUI::emptyListText);
    }

    AllianceStage& stage_;
    ActiveWindow window_;
    Ref<Text> countdown_;
    Timer timer_;
};

}  // namespace

void createRechargePage(AllianceStage& stage, Action onClosed) {
    stage.sceneGroup().add(make<RechargePage>(stage, std::move(onClosed)));
}

}  // namespace tavorin::alliance

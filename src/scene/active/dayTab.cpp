// Today's recharge: tiers that can each be claimed once a day, the gated ones shown once the tier before is claimed.

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/activeTime.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/active/rechargeTabs.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double panelBaseHeight = 330;
constexpr double iconRowHeight = 133;
constexpr double panelGap = 10;
constexpr double listTop = tabContentTop + 85;

// One tier as it stands in the list, hidden ones included. The button stays null on a claimed
// tier, and bringFirstIntoView relies on that.
struct DayPanel {
    int row = 0;
    Ref<Group> group;
    double height = 0;
    Ref<Text> countdown;
    /// "領取獎勵" or "前往充值", if either.
    Ref<Node> button;
    bool isClaimable = false;
};

// The list of today's tiers. build() makes a panel for each open row, hidden or not, and scrolls
// to the one that matters most. A claim then runs from claim() through the stamp to unlockNext(),
// which reveals a panel that is already in place, so the list is never rebuilt.
class DayTab final : public Group {
public:
    // Keeps references to the tab and its model, so both must outlive this node.
    explicit DayTab(RechargeTab& tab) : tab_(tab), model_(tab.model) {}

    void build() {
        const ActiveWindow* window = activeTime::firstWindow(ActiveFamily::dayRecharge);
        if (RechargeAwardViewModel::checkDayRechargeOpen() && window) {
            add(newText(
                    fmt::format("活動日期：{}（注：充值金額每日凌晨重置）", window->dateSpan(timelib::formatMonthDay)),
                    {.size = 24, .color = gColor::yellow}),
                {375, tabContentTop + 20});
        }
        const auto today = add(
            newText(fmt::format("本日充值：{}元", model_.data.rechargeRMB), {.size = 24, .color = gColor::lightWhite}),
            {375, tabContentTop + 55});
        list_ = add(newScrollView({.size = tierListSize}), {375, listTop}, anchor::top);
        // Must be set before the panels are made, as makePanel hands it to each panel's countdown.
        midnight_ = timelib::nextMidnight(timelib::getCurTime());

        double y = 0;
        for (const int row : model_.getOpenActiveIndexs()) {
            DayPanel panel = makePanel(row);
            panel.group->y = y;
            // Hidden panels take up room here too, so that unlocking one moves nothing. The scroll
            // size counts only the shown ones, which fits as long as the locked tiers come after
            // them.
            y += panel.height + panelGap;
            panels_.push_back(std::move(panel));
        }
        list_->setScrollSize({0, shownHeight()});
        // Needs the panels in place and the scroll size set.
        bringFirstIntoView();
        // The day's total starts again at midnight.
        gFunc::countDown({.text = today,
                          .stages = {{.end = midnight_,
                                      .words = {},
                                      .onEnd = {*this,
                                                [] {
                                                    // The box's action is bound to the user model, not
                                                    // to this tab, and leaves the screen, so the totals
                                                    // and claims drawn for the old day don't stay in
                                                    // view.
                                                    gUI::showTextOption(
                                                        {.texts = {"倒計時已重置"},
                                                         .showType = gUI::ShowType::okOnly,
                                                         .okListener = {userModel(), [] { gUI::homeORmap(); }}});
                                                }},
                                      .showsZero = false}}});
    }

private:
    DayPanel makePanel(int row) {
        const DayRechargeRow& tier = *serverData().table<DayRechargeRow>().at(row);
        const bool isClaimed = model_.isDayClaimed(tier.RMB);
        const Amount today = model_.data.rechargeRMB;
        DayPanel panel{.row = row, .group = list_->add(newGroup())};
        const auto grid = gUI::createAwardGrid(tier.rewardFormat, {.glow = !isClaimed});
        // The base height already holds one row of icons. Three rows give 330 + 2 * 133 = 596; an
        // empty grid stays at 330, because the count of extra rows can't go below 0.
        panel.height = panelBaseHeight + iconRowHeight * std::max(grid->rows() - 1, 0);
        Group& group = *panel.group;
        // A tier without an unLockRMB shows at once; a gated one depends on the model. It is built
        // in full either way, since unlockNext only has to make it visible.
        group.isVisible = tier.unLockRMB == 0 || model_.getIsPreAward(row);
        group.add(ui::newSprite9Image("assets/image/image9/image28.png", {tierListSize.width, panel.height}, 20),
                  {tierListSize.width / 2, 0}, anchor::top);
        group.add(ui::newStrokeText(tier.title,
                                    {.size = 28, .color = gColor::hex("FFD700"), .strokeColor = gColor::hex("781306")}),
                  {tierListSize.width / 2, 34});
        group.add(grid, {tierListSize.width / 2, 64});
        // The lower parts are placed from the bottom edge, so further rows of icons push them
        // down. At a height of 330 the countdown sits at 230 and the button at 260; at 463 they
        // sit at 363 and 393.
        const double bottom = panel.height;
        panel.countdown =
            group.add(newText("", {.size = 22, .color = gColor::lightWhite}), {30, bottom - 100}, anchor::left);
        gFunc::countDown(
            {.text = panel.countdown, .stages = {{.end = midnight_, .words = gFunc::labelled("倒計時：")}}});
        addTierBar(group, {20, bottom - 50}, today, tier.RMB);
        const Point buttonPlace{612, bottom - 70};
        const auto stamp = group.add(gUI::newClaimStamp(isClaimed, 0.8), buttonPlace);
        // The stamp was made in its claimed state above, so a claimed tier needs no button.
        if (isClaimed) return panel;
        // Reaching the amount exactly is enough: for a tier of 100, a total of 100 gives the claim
        // button and 99 the one that leads to recharging.
        if (tier.RMB <= today) {
            const auto button = group.add(gUI::createCommonButton({.text = "領取獎勵"}), buttonPlace);
            panel.button = button;
            panel.isClaimable = true;
            button->btn->onRelease = {
                group, [this, row, stamp, grid, button = button.get()] { claim(row, *button, stamp, grid); }};
        } else {
            panel.button = addRechargeButton(group, buttonPlace);
        }
        return panel;
    }

    // Counts a gap after each shown panel, the last one too: shown panels of 330 and 463 give 340
    // + 473 = 813, whatever is hidden.
    double shownHeight() const {
        double height = 0;
        for (const DayPanel& panel : panels_) {
            if (panel.group->isVisible) height += panel.height + panelGap;
        }
        return height;
    }

    void bringFirstIntoView() {
        // Something to claim wins over something still to reach, even when it lies lower in the
        // list.
        const auto first = std::ranges::find_if(
            panels_, [](const DayPanel& panel) { return panel.group->isVisible && panel.isClaimable; });
        // No shown tier is claimable by now, so a button here means one still to be reached. If
        // there is none either, the list stays at its top.
        const auto target = first != panels_.end() ? first : std::ranges::find_if(panels_, [](const DayPanel& panel) {
            return panel.group->isVisible && panel.button;
        });
        if (target != panels_.end()) gFunc::scrollToItem(*list_, *target->group, {.isNoScroll = true});
    }

    // Sends the claim and, once it is answered, plays the stamp. The button owns the reply's
    // action and is only hidden, not removed, so the reference to it holds there.
    void claim(int row, Node& button, const Ref<gUI::ClaimStamp>& stamp, const Ref<gUI::AwardGrid>& grid) {
        gMusic().playEffect("button");
        // A list still gliding would carry the panel away under the stamp, and unlockNext scrolls
        // it later.
        list_->stopFling();
        const DayRechargeRow& tier = *serverData().table<DayRechargeRow>().at(row);
        model_.reqRechargeAward(tier.RMB, {button, [this, row, &button, stamp, grid, awards = tier.rewardFormat] {
                                               button.isVisible = false;
                                               // The lights go out and the red dot is refreshed as
                                               // the stamp lands. The next tier waits until the
                                               // whole effect is done, because showing it scrolls
                                               // the list.
                                               stamp->stampWithAwards(
                                                   awards, {.onLanded = {*stamp,
                                                                         [this, grid] {
                                                                             grid->putOutLights();
                                                                             tab_.refreshRed();
                                                                         }},
                                                            .done = {*list_, [this, row] { unlockNext(row); }}});
                                           }});
    }

    void unlockNext(int row) {
        // Despite its name this gives the row of the next tier, not a yes or no; 0 means there is
        // none.
        const int next = RechargeAwardViewModel::isHadNextLevel(row);
        const auto panel = std::ranges::find(panels_, next, &DayPanel::row);
        // Nothing happens when there is no next tier, when it isn't in this list, or when it is
        // shown already, as an ungated tier is from the start.
        if (next == 0 || panel == panels_.end() || panel->group->isVisible) return;
        const Ref<Group> group = panel->group;
        const auto cover = add(ui::newMaskLayer());
        // It must be visible before shownHeight() is asked, or the list would not grow and could
        // not scroll to it. At alpha 0 it takes up its room unseen until the scroll has ended.
        group->isVisible = true;
        group->alpha = 0;
        list_->setScrollSize({0, shownHeight()});
        gFunc::scrollToItem(*list_, *group, {.onComplete = {*group, [group, cover] {
                                                                tween::to(*group, {.alpha = 1, .time = 200ms});
                                                                // The mask layer lies over the tab just for the
                                                                // scroll; if it weren't removed here, it would stay
                                                                // on top.
                                                                cover->remove();
                                                                gUI::toast("恭喜你解鎖新的檔次");
                                                            }}});
    }

    RechargeTab& tab_;
    RechargeAwardViewModel& model_;
    Ref<ScrollView> list_;
    std::vector<DayPanel> panels_;
    GameTime midnight_ = 0;
};

}  // namespace

void createDayTab(RechargeTab& tab) {
    tab.content.add(make<DayTab>(tab))->build();
}

}  // namespace tavorin::active

// The rebate: tiers of what was recharged in the window, each returning gold.

#include <fmt/format.h>

#include "data/serverData.h"
#include "data/tables/activeTime.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardIcon.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/taps.h"
#include "scene/active/rechargeTabs.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr double panelHeight = 230;
constexpr double panelGap = 25;
// Leaves 85 below the top of the tab content for the window head.
constexpr double listTop = tabContentTop + 85;

// Lists the tiers as panels, one per table row, hidden ones included. Thus panels_[row - 1]
// belongs to table row `row`, and claim and unlockNext rely on that.
class RebateTab final : public Group {
public:
    explicit RebateTab(RechargeTab& tab) : tab_(tab), model_(tab.model) {}

    void build() {
        const ActiveWindow* window = activeTime::firstWindow(ActiveFamily::rechargeRebate);
        // Without a window the tab stays empty and list_ stays null. Nothing uses it then, because
        // the claim buttons are made further down.
        if (!window) return;
        addWindowHead(*this, *window);
        list_ = add(newScrollView({.size = tierListSize}), {375, listTop}, anchor::top);
        const auto& tiers = serverData().table<RebateRow>();
        bool isFirstGated = true;
        for (int row = 1; row <= tiers.size(); ++row) {
            const RebateRow& tier = *tiers.at(row);
            const auto panel = list_->add(newGroup(), {0, (row - 1) * (panelHeight + panelGap)});
            // The first gated tier is shown unconditionally; a later one waits until it or the
            // tier before it is claimed. With unLockRMB 0, 0, 50, 80, row 3 is visible from the
            // start and row 4 appears once row 3 is claimed. The flag is used up by gated tiers
            // alone, as the left test comes first.
            if (tier.unLockRMB > 0 && !std::exchange(isFirstGated, false)) {
                const RebateRow* before = tiers.at(row - 1);
                panel->isVisible = model_.isRebateClaimed(tier.RMB) || (before && model_.isRebateClaimed(before->RMB));
            }
            // Hidden panels are filled as well, so unlocking one later is a matter of making it
            // visible.
            fill(*panel, row);
            panels_.push_back(panel);
        }
        list_->setScrollSize({0, shownHeight()});
        // Opens the list at the first tier that can be claimed, skipping hidden ones; with none it
        // stays at the top.
        const auto first = std::ranges::find_if(
            panels_, [this](const Ref<Group>& panel) { return panel->isVisible && isClaimable(indexOf(*panel)); });
        if (first != panels_.end()) gFunc::scrollToItem(*list_, **first, {.isNoScroll = true});
    }

private:
    // Compares addresses and returns the row counted from 1. A panel that is not in the list would
    // give one more than the number of panels.
    int indexOf(const Group& panel) const {
        return static_cast<int>(std::ranges::find(panels_, &panel, &Ref<Group>::get) - panels_.begin()) + 1;
    }

    // Looks at the amount and the claim alone; whether the panel is visible is checked by the
    // caller.
    bool isClaimable(int row) const {
        const RebateRow& tier = *serverData().table<RebateRow>().at(row);
        return tier.RMB <= model_.data.rechargeRebateData.first && !model_.isRebateClaimed(tier.RMB);
    }

    // Three visible panels give 3 * 255 = 765. Panels are placed by row number, so this fits as
    // long as the hidden ones come last.
    double shownHeight() const {
        return static_cast<double>(
                   std::ranges::count_if(panels_, [](const Ref<Group>& panel) { return panel->isVisible; })) *
               (panelHeight + panelGap);
    }

    // Ends in one of three states: the stamp of a claimed tier, a recharge button while the amount
    // falls short, or the claim button. The amount is read once, so the progress text shows the
    // state at building.
    void fill(Group& panel, int row) {
        const RebateRow& tier = *serverData().table<RebateRow>().at(row);
        const Amount amount = model_.data.rechargeRebateData.first;
        panel.add(ui::newSprite9Image("assets/image/image9/image28.png", {tierListSize.width, panelHeight}, 20),
                  {tierListSize.width / 2, 0}, anchor::top);
        const auto head = panel.add(newText("活動期間累計充值", {.size = 26}), {30, 45}, anchor::left);
        const auto price = panel.add(gUI::createNumImg(fmt::format("¥{}", tier.RMB), {.imgType = 10}),
                                     {head->x + head->bounds().width() + 10, 45});
        panel.add(newText("返利", {.size = 26}), {price->x + price->bounds().width() + 10, 45}, anchor::left);

        const auto now = panel.add(newText("當前充值：", {.size = 24}), {30, 110}, anchor::left);
        panel.add(newText(fmt::format("¥{}/{}", amount, tier.RMB),
                          {.size = 24, .color = amount >= tier.RMB ? gColor::hex("11be15") : gColor::red}),
                  {30 + now->bounds().width(), 110}, anchor::left);
        const auto back = panel.add(newText("充值返利：", {.size = 24}), {30, 170}, anchor::left);
        panel.add(gUI::createAwardIcon(AwardTuple::of(PlayerValue::gold, tier.gold), 44),
                  {30 + back->bounds().width() + 25, 170});
        panel.add(gUI::createNumImg(fmt::format("x{}", tier.gold), {.imgType = 12}),
                  {30 + back->bounds().width() + 60, 170});

        const Point buttonPlace{580, 120};
        // Made in the unclaimed states too, because claim stamps it later.
        const auto stamp = panel.add(gUI::newClaimStamp(model_.isRebateClaimed(tier.RMB), 0.8), buttonPlace);
        if (model_.isRebateClaimed(tier.RMB)) return;
        if (amount < tier.RMB) return void(addRechargeButton(panel, buttonPlace));
        const auto button = panel.add(gUI::createCommonButton({.text = "領取獎勵"}), buttonPlace);
        // The button is captured as a plain pointer, since this handler lives on that very button
        // and a Ref would tie it to itself.
        button->btn->onRelease = {panel, [this, row, stamp, button = button.get()] { claim(row, *button, stamp); }};
    }

    void claim(int row, Node& button, const Ref<gUI::ClaimStamp>& stamp) {
        gMusic().playEffect("button");
        // Gone until the tab is built again, whatever the reply.
        button.isVisible = false;
        list_->stopFling();
        // A copy, because the reply handler uses the tier after this method has returned.
        const RebateRow tier = *serverData().table<RebateRow>().at(row);
        model_.reqRechargeRebateGetAward(
            tier.RMB, {*stamp, [this, row, stamp, tier] {
                           // Reads the claims again, so the dot can go out without another enter
                           // request.
                           tab_.refreshRed();
                           const Point from = stamp->localToContent() + Point(0, -50);
                           stamp->stampWithAwards({AwardTuple::of(PlayerValue::gold, tier.gold)},
                                                  {.from = from, .done = {*list_, [this, row] { unlockNext(row); }}});
                       }});
    }

    // Since row counts from 1, panels_[row] is the panel after the claimed one: claiming row 3
    // shows index 3, the fourth. The last row and a panel already visible end here.
    void unlockNext(int row) {
        if (row >= std::ssize(panels_) || panels_[row]->isVisible) return;
        const Ref<Group> next = panels_[row];
        next->isVisible = true;
        // The new panel lies past the old end, so the scroll area has to grow before scrolling
        // there.
        list_->setScrollSize({0, shownHeight()});
        gFunc::scrollToItem(*list_, *next, {.onComplete = {*next, [] { gUI::toast("恭喜你解鎖新的檔次"); }}});
    }

    // References, so the RechargeTab and its model must outlive this group.
    RechargeTab& tab_;
    RechargeAwardViewModel& model_;
    Ref<ScrollView> list_;
    std::vector<Ref<Group>> panels_;
};

}  // namespace

void createRebateTab(RechargeTab& tab) {
    tab.content.add(make<RebateTab>(tab))->build();
}

}  // namespace tavorin::active

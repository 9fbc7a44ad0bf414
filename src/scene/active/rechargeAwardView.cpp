/*
 * Builds the frame of the recharge rewards: three tab buttons with red dots and a content group
 * that the chosen tab fills. The RechargeTab passes the model, the content group and refreshRed on
 * to the tab builders, so it must exist before the first choose(). Pressing a button goes through
 * choose(), which empties the content and builds the new tab from the model's current data. After
 * a claim a tab can call refreshRed to bring the dots up to date.
 */
#include <array>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/navigation.h"
#include "scene/active/rechargeTabs.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

// The values count from 1 as the button loop does, which casts its counter to a Page. Names,
// places, buttons and dots are kept in this same order, at value - 1.
enum class Page { day = 1, rebate = 2, accumulated = 3 };

constexpr double tabsY = 190;
constexpr std::array<double, 3> tabXs{140, 375, 610};

class RechargeAwardView final : public View<RechargeAwardViewModel> {
    void create() override {
        add(newRect(screen::size, gColor::hex("201e32")), screen::center);
        add(newImage("assets/image/active/rechargeBg.jpg"), {screen::width / 2, 0}, anchor::top);
        add(ui::newButton({.image = "assets/image/button/btn18.png",
                           .over = "assets/image/button/btn18_over.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 60});
        // Added before the tab buttons and kept apart from them, so choose() can clear it without
        // touching the frame.
        content_ = add(newGroup());
        const std::array<const char*, 3> names{"day", "rebate", "total"};
        for (int page = 1; page <= 3; ++page) {
            const std::string art = std::string("assets/image/active/tab_") + names[page - 1];
            const auto button = add(ui::newButton({.image = art + ".png",
                                                   .over = art + "_over.png",
                                                   .onRelease = {*this,
                                                                 [this, page] {
                                                                     gMusic().playEffect("button");
                                                                     choose(static_cast<Page>(page));
                                                                 }}}),
                                    {tabXs[page - 1], tabsY});
            tabs_[page - 1] = button;
            // The dots stay by the tabs' first places, even when a tab moves.
            dots_[page - 1] = add(newGroup(), {tabXs[page - 1], tabsY});
        }
        // Holds references to the model and the content group, both of which belong to this view.
        tab_ = std::make_unique<RechargeTab>(
            RechargeTab{.model = *model_, .content = *content_, .refreshRed = {*this, [this] { refreshRed(); }}});

        const bool isDayOpen = RechargeAwardViewModel::checkDayRechargeOpen();
        const bool isRebateOpen = RechargeAwardViewModel::checkRechargeRebateOpen();
        tabs_[2]->isVisible = RechargeAwardViewModel::accumulativeRechargeOpen();
        tabs_[1]->isVisible = isRebateOpen;
        if (!isDayOpen) {
            tabs_[0]->isVisible = false;
            // The rebate tab moves up to fill the gap at the left; the third keeps its place.
            tabs_[1]->x = tabXs[0];
        }
        refreshRed();
        // The first tab that is offered; with none, only the frame and the close button.
        if (isDayOpen) return choose(Page::day);
        if (isRebateOpen) return choose(Page::rebate);
        // The visibility set above stands for the third tab's check.
        if (tabs_[2]->isVisible) choose(Page::accumulated);
    }

    // The chosen tab keeps its pressed look and is disabled, so pressing it again does not rebuild
    // the content.
    void choose(Page page) {
        for (int each = 1; each <= 3; ++each) {
            const bool isChosen = each == static_cast<int>(page);
            tabs_[each - 1]->setStatus(isChosen ? ui::Status::over : ui::Status::normal);
            tabs_[each - 1]->setEnabled(!isChosen);
        }
        // The builders add to this group, so without clearing the new tab would lie over the old
        // one.
        content_->clear();
        switch (page) {
            case Page::day: return createDayTab(*tab_);
            case Page::rebate: return createRebateTab(*tab_);
            case Page::accumulated: return createAccumulatedTab(*tab_);
        }
    }

    void refreshRed() {
        // Must follow the order of the dots: daily, rebate, accumulated.
        const std::array<bool, 3> shown{model_->isAddRedEvery(), model_->isAddRed(), model_->isAccumulativeRedEvery()};
        for (int page = 0; page < 3; ++page) gUI::setRedDot(*dots_[page], shown[page], Point{90, -25});
    }

    Ref<Group> content_;
    std::array<Ref<ui::Button>, 3> tabs_;
    std::array<Ref<Group>, 3> dots_;
    std::unique_ptr<RechargeTab> tab_;
};

const SceneEntry<RechargeAwardView> entry{"active.rechargeAwardView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::active

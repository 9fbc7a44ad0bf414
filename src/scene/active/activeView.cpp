/*
 * Shows the welfare hub: a page area, a title layer and a scrolling bar of tabs with an arrow at
 * either end. create() takes the list of tabs from the view model and puts it into a Hub, which
 * the page builders share. From then on the hub's rows, tabs_ and buttons_ are addressed by one
 * position, counted from 1. refresh() redraws the bar, also when the hub's listener calls it,
 * while select() empties the page and title and passes the hub to the builder of the chosen tab.
 * The first refresh() has to come before select(), which marks the buttons it has made.
 */
#include "data/runtimeData.h"
#include "gamelib/cache/gFileCache.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/scrollArrow.h"
#include "gamelib/navigation.h"
#include "scene/active/hub.h"
#include "scene/active/welfareTables.h"
#include "ui/ui.h"

namespace tavorin::active {
namespace {

constexpr Size barSize{625, 160};
constexpr double tabPitch = 180;
constexpr double barY = screen::height - 95;

class ActiveView final : public View<ActiveViewModel> {
    void create() override {
        // The entry request has refilled the kept instance; every page is built from it.
        gPage_ = add(newGroup(), {0, pageTop});
        add(newImage("assets/image/bg/bg74.png"), {screen::width / 2, 0}, anchor::top);
        add(newImage("assets/image/bg/bg75.png"), {screen::width / 2, screen::height}, anchor::bottom);
        add(ui::newButton({.image = "assets/image/button/btn18.png",
                           .over = "assets/image/button/btn18_over.png",
                           .onRelease = gUI::withClick({*this, [] { gUI::homeORmap(); }})}),
            {screen::width - 50, 50});
        // The page's title stands over the frame.
        titleLayer_ = add(newGroup());
        overlay_ = add(newGroup());
        bar_ = add(newScrollView({.size = barSize, .axes = ScrollAxes::horizontal, .padding = {0, 0, 20, 20}}),
                   {screen::width / 2, barY});
        bar_->setMask("assets/image/other/mask3.jpg").xScale = 0.85;
        for (const gUI::Towards towards : {gUI::Towards::start, gUI::Towards::end}) {
            const double side = towards == gUI::Towards::start ? -1 : 1;
            // A tap brings the next three tabs in.
            add(gUI::newScrollArrow(
                    *bar_, {.path = "assets/image/other/direction1.png", .towards = towards, .step = 3 * tabPitch}),
                {screen::width / 2 + side * (barSize.width / 2 + 22), barY});
        }

        // The hub is given the layers made above, so they have to exist by now.
        hub_ = std::make_unique<Hub>(Hub{.model = *model_,
                                         .screen = *this,
                                         .page = *gPage_,
                                         .gTitle = *titleLayer_,
                                         .overlay = *overlay_,
                                         .listener = {*this, [this] { refresh(); }},
                                         .tabs = model_->getButtonPath()});
        refresh();
        // getActiveOrder() answers 1 even when there are no tabs, and select() would then look up
        // a row that does not exist.
        if (hub_->tabs.empty()) return;
        const int position = model_->getActiveOrder(params_.activeType);
        select(position);
        // Moves the chosen tab towards the left end: the fourth asks for x = -180 * 3 = -540.
        bar_->scrollToPosition({.x = -tabPitch * (position - 1), .time = 100ms});
    }

    /// Redraws the buttons, labels and red dots; the list of tabs stays.
    void refresh() {
        for (int index = 1; index <= std::ssize(hub_->tabs); ++index) {
            const TabRow& row = hub_->row(index);
            // Groups are made on the first run only, with their centres at 90, 270, 450 and so on.
            // Later runs empty and refill the same ones, so the bar keeps its scroll position.
            if (std::ssize(tabs_) < index) {
                tabs_.push_back(bar_->add(newGroup(), {tabPitch / 2 + tabPitch * (index - 1), barSize.height / 2}));
            }
            Group& tab = *tabs_[index - 1];
            tab.clear();
            const auto button = tab.add(ui::newButton(
                {.image = "assets/image/button/btn19.png", .over = "assets/image/button/btn19_over.png"}));
            button->onRelease = {*this, [this, index] {
                                     gMusic().playEffect("button");
                                     select(index);
                                 }};
            // The first pass gives the list its full length and later ones change nothing. Until
            // the loop ends some places may still be empty, so select() must not run before that.
            buttons_.resize(hub_->tabs.size());
            buttons_[index - 1] = button;
            const auto label = tab.add(newGroup());
            // Redraws one label without the rest of the bar, and is kept in the hub under the
            // tab's sub-value. It holds its own copy of the row, as it can run long after this
            // loop.
            const Action redrawLabel{
                *label, [this, label = label.get(), row] {
                    // Once the overlay has been taken off the screen, a late call does nothing.
                    if (!overlay_ || !overlay_->parent()) return;
                    label->clear();
                    overlay_->clear();
                    // Sub-values over 1000 are welfare ids. The fixed tabs carry 1 or a VIP level
                    // up to 10, so the two kinds do not mix.
                    if (row.sub > 1000) {
                        const std::string tip = gFileCache().welfarePicture(row.sub, "tip.png");
                        label->add(newImage(gFileCache().isWelfareSame(row.sub, welfareVersion(row.sub))
                                                ? tip
                                                : "assets/image/tip/tip_new.png"));
                    } else {
                        label->add(newImage(row.label));
                    }
                }};
            hub_->tRefreshTip[row.sub] = redrawLabel;
            redrawLabel();
            // The button is new after the clear(), so the mark of the open tab has to be set
            // again.
            if (index == hub_->current) showSelected(*button, true);
            if (!row.redDot.empty()) {
                const auto dot = tab.add(newImage(row.redDot), {60, -45});
                dot->isVisible = model_->getIsCanGetAward(row.id, row.sub);
            }
        }
    }

    static Amount welfareVersion(int welfareID) {
        const WelfareRow* row = welfareRow(welfareID);
        return row ? row->welfareVer : -1;
    }

    // The open tab wears its `over` picture and is disabled, so that tapping it again does not
    // rebuild the page.
    static void showSelected(ui::Button& button, bool isSelected) {
        button.setStatus(isSelected ? ui::Status::over : ui::Status::normal);
        button.setEnabled(!isSelected);
    }

    // `current` is set before the page is built, so a refresh() called meanwhile marks the new
    // tab.
    void select(int index) {
        hub_->current = index;
        gPage_->clear();
        titleLayer_->clear();
        for (int each = 1; each <= std::ssize(buttons_); ++each) showSelected(*buttons_[each - 1], each == index);
        const TabRow& row = hub_->row(index);
        // Has to come before build(), where a welfare id would fall to the default and open a VIP
        // page.
        if (row.sub > 1000) return loadWelfarePage(*hub_, index);
        build(row.id, index);
    }

    // Tabs 3 and 13 share a builder, which gets the index to tell them apart. The default serves
    // the VIP tabs 4, 7 to 12, 15 and 16, so a new fixed tab of another kind needs its own case.
    void build(int tabID, int index) {
        Hub& hub = *hub_;
        switch (tabID) {
            case 1: return createSign(hub, index);
            case 2: return createFirstCharge(hub, index);
            case 3:
            case 13: return createMonthCard(hub, index);
            case 5: return groupWelfare(hub, index);
            case 6: return createMiracle(hub, index);
            case 14: return createUnlock(hub, index);
            case 17: return weChatWelfare(hub, index);
            default: return VIPWelfare(hub, index);
        }
    }

    Ref<Group> gPage_;
    Ref<Group> titleLayer_;
    Ref<Group> overlay_;
    Ref<ScrollView> bar_;
    std::vector<Ref<Group>> tabs_;
    std::vector<Ref<ui::Button>> buttons_;
    std::unique_ptr<Hub> hub_;
};

const SceneEntry<ActiveView> entry{"active.activeView", {.keepInstance = true}};

}  // namespace
}  // namespace tavorin::active

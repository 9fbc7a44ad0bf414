/*
 * Builds the bag scene and switches its content area between the props, the recipes and the
 * clothes. The detail pane and the `PropActions` layer are made once and outlast the tabs, while
 * the grid or recipe page is made anew at each switch. Choosing a cell fills the pane, the pane's
 * button goes to the actions, and after a use these report back so that grid and pane are
 * refreshed.
 */
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/navigation.h"
#include "scene/home/props/compoundDialog.h"
#include "scene/home/props/compoundPage.h"
#include "scene/home/props/declarationEditor.h"
#include "scene/home/props/detailPane.h"
#include "scene/home/props/propActions.h"
#include "scene/home/props/propGrid.h"
#include "ui/ui.h"

namespace tavorin::bag {
namespace {

// `showPage` receives a tab number cast to this type, so the values must follow the order in which
// `create` adds the tabs.
enum class Page { props = 1, compound, clothes };

/// The compound page also takes the room of the detail pane.
constexpr double paneRoom = 312;

class PropsView final : public View<PropsViewModel> {
    void create() override {
        layout_ = add(ui::load("assets/json/propsView.json"));
        layout_->f<ui::Button>("btnClose")->onRelease = gUI::withClick({*this, gUI::homeORmap});
        // The original height is kept because `showPage` computes from it each time; adding to the
        // current height would let the ground grow with every visit to the compound page.
        groundHeight_ = ground()->height();
        // The pane must exist before a tab is checked, since showing a grid writes to `detail_` at
        // once.
        addDetailPane();
        refreshRedDot();

        const auto tabs = add(make<gUI::TabBar>({.listener = {*this, [this](int tab) { showPage(Page{tab}); }}}));
        for (const auto tab : {"gProps", "gMaterial", "gCloth"}) tabs->addTab(*layout_->f(tab));
        tabs->check(static_cast<int>(Page::props));
    }

    Ref<Node> ground() const { return layout_->f<Node>("gSceneBg/imgTopBg"); }

    void refreshRedDot() { gUI::setRedDot(*layout_->f("gMaterial"), isHadCanCompound()); }

    void addDetailPane() {
        const auto refresh = [this](int propID, const std::vector<int>& gainedIDs) {
            // The answer to a use can come after the player has changed tabs, when the grid may be
            // gone; the pane is updated all the same.
            if (isExist(grid_)) grid_->refreshAndAddProps(gainedIDs);
            detail_->showDetail(propID);
        };
        const auto actions = add(make<PropActions>(model_, PropActions::Used{*this, refresh}));
        const auto edit = [this](const PropModel& title) { add(newDeclarationEditor(model_, title.propID)); };
        const auto pane = layout_->f("gDetailContent");
        detail_ =
            pane->add(make<DetailPane>({.pane = pane,
                                        .onUse = {*this, [actions](const PropModel& prop) { actions->act(prop); }},
                                        .onEditDeclaration = {*this, edit}}));
    }

    void showPage(Page page) {
        // The old page goes first, so the content area holds one page at a time.
        layout_->f("gContent")->clear();
        layout_->f("gDetailContent")->isVisible = page != Page::compound;
        ground()->setHeight(groundHeight_ + (page == Page::compound ? paneRoom : 0));
        if (page == Page::compound) return showRecipes();
        showGrid(page == Page::props ? PropGrid::Kind::props : PropGrid::Kind::clothes);
    }

    void showGrid(PropGrid::Kind kind) {
        const Callback<void(int)> choose{*this, [this](int propID) { detail_->showDetail(propID); }};
        grid_ = layout_->f("gContent")->add(make<PropGrid>(kind, choose), {}, anchor::top);
        // Runs the same callback as a tap, so the pane shows the new page's first prop at once
        // instead of one from the page before. An empty list passes 0, which stands for no prop.
        choose(grid_->propIDs().empty() ? 0 : grid_->propIDs().front());
    }

    void showRecipes() {
        // Making something changes the stock that other recipes draw on, so all the glows and the
        // tab's dot are worked out again. `recipes_` is read when this runs, by which time it has
        // been set below.
        const Action refresh{*this, [this] {
                                 recipes_->refreshGlows();
                                 refreshRedDot();
                             }};
        const Callback<void(const Recipe&)> open{
            *this, [this, refresh](const Recipe& recipe) { add(make<CompoundDialog>(model_, recipe, refresh)); }};
        recipes_ = layout_->f("gContent")->add(make<CompoundPage>(open), {}, anchor::top);
    }

    Ref<ui::Layout> layout_;
    double groundHeight_ = 0;
    Ref<DetailPane> detail_;
    Ref<PropGrid> grid_;
    Ref<CompoundPage> recipes_;
};

const SceneEntry<PropsView> entry{"home.propsView"};

}  // namespace
}  // namespace tavorin::bag

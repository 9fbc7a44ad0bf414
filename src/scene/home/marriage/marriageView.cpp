/*
 * Shows the marriage hall with a tab for unmarried and one for married children, a button for
 * received proposals, and weddings that took place since the last visit. Everything hangs below
 * root_, so createMainView() can reset the screen by clearing that group and building it again
 * with fresh lists. Dialogs get rebuild() as their way back after a change.
 */
#include "gamelib/gUI/guidePages.h"
#include "gamelib/gUI/pictureTab.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/gUI/titleBar.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/home/marriage/marriedTab.h"
#include "scene/home/marriage/proposalList.h"
#include "scene/home/marriage/singleTab.h"
#include "scene/home/marriage/wedding.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::marriage {
namespace {

enum class Page { single = 1, married = 2 };

class MarriageView final : public View<MarriageViewModel> {
    void create() override {
        root_ = add(newGroup());
        createMainView();
        // Runs after createMainView(), whose clearing of root_ would otherwise remove the first
        // wedding.
        if (!model_->tInformMarryChild.empty()) playNews(0);
    }

    /// Also takes away every dialog and celebration.
    void createMainView(Page page = Page::single) {
        root_->clear();
        root_->add(newImage("assets/image/marriage/hall.jpg"), screen::center);
        root_->add(gUI::createTitleBar("assets/image/title/title85.png", RulesPage::marriages, {}));
        // lists_ and page_ are set before the tab bar is made, because its listener goes to
        // showPage(), which uses both.
        lists_ = MarriageViewModel::getadultChildList();
        page_ = root_->add(newGroup());
        createTab(page);
        addProposalsButton();
        // The exchange sets the flag as it tests it, so later rebuilds do not start the guide
        // again.
        if (!std::exchange(userModel().data.isMarryGuide, true))
            gUI::createGuide({.start = 11, .page = 6, .guideMask = root_->add(ui::newMaskLayer(0.5)), .group = root_});
    }

    // Returns to the page of unmarried children, the default of createMainView().
    Action rebuild() {
        return {*this, [this] { createMainView(); }};
    }

    void createTab(Page page) {
        const auto tabs =
            root_->add(make<gUI::TabBar>({.listener = {*this, [this](int index) { showPage(Page{index}); }}}));
        // The listener casts the tab's number straight to Page, so the tabs must be added in the
        // order of the enumerators: the first is single, the second married.
        tabs->addTab(
            *tabs->add(gUI::newPictureTab("assets/image/tip/tip105.png", "assets/image/tip/tip104.png"), {120, 760}));
        tabs->addTab(
            *tabs->add(gUI::newPictureTab("assets/image/tip/tip107.png", "assets/image/tip/tip106.png"), {298, 760}));
        tabs->check(static_cast<int>(page));
    }

    void showPage(Page page) {
        page_->clear();
        if (page == Page::single) {
            page_->add(make<SingleTab>(model_, lists_.unmarried, *root_, rebuild()));
        } else {
            page_->add(make<MarriedTab>(lists_.married));
        }
    }

    void addProposalsButton() {
        // Passed as the completion of reqLookMarry(), which stores the proposals in the model
        // first, so the list has current data when it is created. The list gets two ways back: one
        // redraws just the badge, the other rebuilds the screen.
        const Action open{
            *this, [this] {
                root_->add(make<ProposalList>(model_, Action{*this, [this] { refreshBadge(); }}, rebuild()));
            }};
        root_->insertWithTag(
            "btnProposals",
            ui::newButton({.image = "assets/image/button/btn52.png",
                           .onRelease = gUI::withClick({*this, [=, this] { model_->reqLookMarry(open); }})}),
            {90, 1272});
        badge_ = root_->insertWithTag("proposalBadge", newGroup(), {134, 1234});
        animations::breathingScale(*badge_);
        refreshBadge();
    }

    // Clears what is in the badge but keeps the group, since the breathing animation was started
    // on it. With no open proposals the group stays empty and nothing shows.
    void refreshBadge() {
        badge_->clear();
        if (model_->tMarryNum.openProposals <= 0) return;
        badge_->add(newImage("assets/image/other/numtip.png"));
        badge_->add(newText(std::to_string(model_->tMarryNum.openProposals), {.size = 24}));
    }

    /// Each wedding lies over the one before, until the last takes them all away.
    void playNews(std::size_t index) {
        // Each wedding's completion starts the next index. With two children it runs 0, 1, 2, and
        // 2 equals the size, so the main view is rebuilt on the married page. An index equal to
        // the size is thus the normal end.
        const std::vector<int>& news = model_->tInformMarryChild;
        if (index == news.size()) return createMainView(Page::married);
        root_->add(createWedding(news[index], {*this, [this, index] { playNews(index + 1); }}));
    }

    Ref<Group> root_;
    Ref<Group> page_;
    Ref<Group> badge_;
    MarriageViewModel::AdultLists lists_;
};

const SceneEntry<MarriageView> entry{"home.marriageView"};

}  // namespace
}  // namespace tavorin::marriage

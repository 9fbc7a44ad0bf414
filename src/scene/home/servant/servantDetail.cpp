/*
 * Assembles one servant's screen and connects its parts. training_ carries the models and a set of
 * callbacks into this screen; the top panel and the pages receive it by reference, and so can
 * refresh parts they do not own. A change of tab goes through showPage, which puts a newly built
 * page into a single holder.
 */
#include "scene/home/servant/servantDetail.h"

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/guidePages.h"
#include "gamelib/gUI/rulesPage.h"
#include "scene/home/servant/bookPage.h"
#include "scene/home/servant/haloPage.h"
#include "scene/home/servant/skillPage.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

// The values must match the numbers TabBar passes to its listener, and thus the order in which
// addTabs adds the buttons.
enum Tab { booksTab = 1, skillsTab, halosTab };

}  // namespace

// The callbacks use top_, bottom_ and tabs_, which are still empty while training_ is being
// filled. None of them may run until the constructor body has set those members.
ServantDetail::ServantDetail(ServantViewModel& model, ServantModel& servant, Action onClose)
    : training_{.model = model,
                .servant = servant,
                .screen = *this,
                .refreshServantDetail = {*this, [this] { refreshServantDetail(); }},
                .refreshServantTopDetail = {*this, [this] { top_->refresh(); }},
                .refreshTabDots = {*this, [this] { refreshTabDots(); }},
                .setPageTitle = {
                    *this, [this](std::string_view title, std::string_view value) { setPageTitle(title, value); }}} {
    // Kept for the close button, which stops this channel.
    const std::optional<int> voice = servantFigure::getVoice(servant.servantID);
    add(ui::newMaskLayer());
    const auto layout = add(ui::load("assets/json/servant/servantDetailView.json"));
    add(gUI::createRuleBtn(RulesPage::servants), ruleButtonPlace);
    // The voice and onClose are captured by value because the button outlasts the constructor. The
    // screen is removed last, after the owner has been told.
    layout->f<ui::Button>("btnClose")->onRelease = {*this, [this, voice, onClose] {
                                                        gMusic().stopChannel(voice);
                                                        gMusic().playEffect("button");
                                                        onClose();
                                                        remove();
                                                    }};
    top_ = add(make<ServantTop>(training_, layout->f("gCenter"), layout->f<Text>("money/txtValue")));
    // Must be set before addTabs, which looks up the buttons in it; the first refresh in turn
    // needs top_ and tabs_.
    bottom_ = layout->f("gBottom");
    addTabs();
    refreshServantDetail();
    if (gGuide().guideID() == guideIDs::levelUp) teachLevelUp();
}

void ServantDetail::addTabs() {
    tabs_ = add(make<gUI::TabBar>({.listener = {*this, [this](int tab) { showPage(tab); }}}));
    for (const char* tab : {"gBtnAttr", "gBtnSkill", "gBtnHalo"}) tabs_->addTab(*bottom_->f("gTabs")->f(tab));
    // The halo button is added even when it stays hidden, so the set of tabs is the same for every
    // servant.
    bottom_->f("gTabs/gBtnHalo")->isVisible = training_.servant.getIsHadHonorAdd();
}

void ServantDetail::refreshServantDetail() {
    top_->refresh();
    // Selecting the books tab is also what brings up the first page, through the listener and
    // showPage. After a promotion it takes the player back to the books.
    tabs_->check(booksTab);
}

void ServantDetail::refreshTabDots() {
    bottom_->f<Node>("gTabs/gBtnAttr/imgRed")->isVisible = isCanUpBookByExp(training_.servant);
    bottom_->f<Node>("gTabs/gBtnSkill/imgRed")->isVisible = isCanUpSkill(training_.servant);
}

void ServantDetail::showPage(int tab) {
    refreshTabDots();
    Group& holder = *bottom_->f("gScroll");
    // Without this the new page would lie over the old one. Pages are not kept, so each visit to a
    // tab reads the current data.
    holder.clear();
    holder.add(tab == booksTab    ? newBookPage(training_)
               : tab == skillsTab ? newSkillPage(training_)
                                  : newHaloPage(training_));
}

void ServantDetail::setPageTitle(std::string_view title, std::string_view value) {
    bottom_->f<Text>("txtTitle")->setText(title);
    bottom_->f<Text>("txtTitleValue")->setText(value);
}

void ServantDetail::teachLevelUp() {
    // The player gets a look at the screen first: the pictures wait for a tap.
    const auto cover = add(ui::newMaskLayer());
    // The first tap swaps this cover for the guide's own mask, so the screen stays covered while
    // the pictures run. The trigger is checked once they are done.
    cover->onTap({*this, [this, cover] {
                      cover->remove();
                      gUI::createGuide({.start = 7,
                                        .page = 4,
                                        .guideMask = add(ui::newMaskLayer()),
                                        .group = this,
                                        .onComplete = {*this, [] { gGuide().checkTrigger({guideIDs::levelUp}); }}});
                  }});
}

}  // namespace tavorin::servants

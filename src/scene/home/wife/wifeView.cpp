/*
 * Runs the screen of wives with two tabs: the met ones with the summons bar beneath them, and the
 * unmet. A tab change, a finished summons or a restore rebuilds content_ through showList(), which
 * also refills cards_, the met wives' cards by ID. A random summons goes through seek(), lift()
 * and reveal() under a covering layer, summons_, which stays until the result's callback discards
 * it. Tapping a met wife's card opens her detail page over the screen.
 */
#include <fmt/format.h>

#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/guidePages.h"
#include "gamelib/gUI/pictureTab.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/gUI/tabs.h"
#include "gamelib/gUI/titleBar.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/home/wife/favourResult.h"
#include "scene/home/wife/summonsBar.h"
#include "scene/home/wife/summonsSheet.h"
#include "scene/home/wife/wifeCard.h"
#include "scene/home/wife/wifeDetail.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::wives {
namespace {

constexpr double rowHeight = 310;

class WifeView final : public View<WifeViewModel> {
    void create() override {
        gGuide().checkRun({guideIDs::wifeFigure});
        gGuide().checkTrigger({guideIDs::wives});
        createMainView();
    }

    void createMainView() {
        greeting_ = gMusic().playEffect("wife");
        // Taken once for both tabs. getIndex() works out positions afresh, so they fit the shown
        // list as long as no wife is unlocked in between.
        lists_ = WifeViewModel::getDeblockBeauty();
        add(newImage("assets/image/bg/bg141.png"), {0, gUI::titleBarHeight}, anchor::topLeft);
        add(gUI::createTitleBar("assets/image/title/title83.png", RulesPage::wives,
                                {*this, [this] { stopGreeting(); }}));
        // Holds whatever a tab shows, and must exist before the first tab is checked below. As it
        // is added before the tabs, lists rebuilt inside it stay beneath them.
        content_ = add(newGroup());
        const auto showTab = [this](int tab) { tab == 1 ? createWife() : createFriend(); };
        const auto tabs = add(make<gUI::TabBar>({.listener = {*this, showTab}}));
        tabs->addTab(
            *add(gUI::newPictureTab("assets/image/tip/tip102.png", "assets/image/tip/tip101.png"), {100, 168}));
        tabs->addTab(*add(gUI::newPictureTab("assets/image/tip/tip100.png", "assets/image/tip/tip99.png"), {280, 168}));
        tabs->check(1);
        if (gGuide().guideID() == guideIDs::wives) {
            gUI::createGuide({.start = 17, .page = 3, .guideMask = add(ui::newMaskLayer(0.5)), .group = this});
        }
    }

    // Empties greeting_ as it stops the channel, so a second call cannot stop another sound that
    // has since been given the same channel.
    void stopGreeting() { gMusic().stopChannel(std::exchange(greeting_, std::nullopt)); }

    // The two tabs.

    void createWife() {
        // Comes before the bar is added, because showList() clears content_.
        showList(lists_.met);
        const Action showSheet{*this, [this] {
                                   createWife();
                                   // Added to the screen itself and after the list is redrawn, so
                                   // it lies on top and does not go when content_ is cleared.
                                   showOneKeySummonResult(*this, model_);
                               }};
        content_->add(make<SummonsBar>({.model = model_,
                                        .onSummoned = {*this, [this](const Encounter& encounter) { seek(encounter); }},
                                        .onAllSummoned = showSheet,
                                        .onRestored = {*this, [this] { createWife(); }}}));
    }

    void createFriend() {
        showList(lists_.unmet);
        if (lists_.unmet.empty()) content_->add(newText("紅顏已全部結交", {.size = 40}), screen::center);
    }

    void showList(const std::vector<int>& wifeIDs) {
        // Keeps its own copy of the IDs, because rows may still be built after showList() has
        // returned. Rows count from 1, so row 1 takes wifeIDs[0].
        const auto fillRow = [this, wifeIDs](Group& row, int index) {
            if (const WifeModel* wife = userModel().wife(wifeIDs[index - 1])) addCard(row, *wife);
        };
        content_->clear();
        // The cards went with the old content, so their entries must go too, and before the new
        // rows start to add theirs.
        cards_.clear();
        list_ = content_->add(gUI::createRowView({.width = screen::width,
                                                  .height = 970,
                                                  .rowHeight = rowHeight,
                                                  .rowNum = static_cast<int>(wifeIDs.size()),
                                                  .delayRow = 4,
                                                  .createItemFunc = {*this, fillRow}}),
                              {screen::center.x, 695});
    }

    void addCard(Group& row, const WifeModel& wife) {
        const auto card = row.insertWithTag(fmt::format("wife{}", wife.wifeID), make<WifeCard>(wife));
        // An unmet wife's card takes no taps and stays out of cards_, so a summons never looks for
        // it.
        if (wife.isLock) return;
        cards_[wife.wifeID] = card;
        card->onTap(gUI::withClick({*card, [this, &wife, &card = *card] { showWifeDetail(wife, card); }}));
        // Met wives' cards built while the flag is set flash. It is cleared only after 2 s, the
        // length of one highlight, so rows built a little later still flash but later redraws do
        // not.
        if (params_.isLight) {
            card->highlight();
            after(2000ms, {*this, [this] { params_.isLight = false; }});
        }
    }

    void showWifeDetail(const WifeModel& wife, WifeCard& card) {
        stopGreeting();
        // The refresh is owned by the card, so it lapses if the list is rebuilt while the page is
        // open.
        add(make<WifeDetail>(model_, wife, Action{card, [&card] { card.refresh(); }}));
        discard(miracleBanner_);
    }

    // A random summons: the list runs to the wife, her card is lifted out, and she appears.

    void seek(const Encounter& encounter) {
        discard(summons_);
        summons_ = add(newGroup());
        summons_->add(ui::newMaskLayer());
        const std::optional<int> position = WifeViewModel::getIndex(encounter.wifeID);
        // Without a position or a built card there is nothing to scroll to, as on the tab of the
        // unmet, where cards_ is empty. The result then comes at once.
        if (!position || !cards_.contains(encounter.wifeID)) return reveal(encounter);

        // Timed apart from the list, so that nothing which stops its motion can leave the screen blocked.
        constexpr Milliseconds scrollTime = 400ms;
        // Aims one row short of her own, which leaves the row before hers in view: position 1
        // gives y = 310, position 2 gives 0 and position 4 gives -620.
        list_->scrollToPosition({.y = rowHeight - (*position - 1) * rowHeight, .time = scrollTime});
        after(scrollTime, {*summons_, [this, encounter] { lift(encounter); }});
    }

    void lift(const Encounter& encounter) {
        const WifeModel* wife = userModel().wife(encounter.wifeID);
        if (!wife) return reveal(encounter);
        const auto dark = summons_->add(ui::newMaskLayer(0.9));
        const auto card = summons_->insertWithTag("summoned", make<WifeCard>(*wife), screen::center);
        // Hides the card in the list, so that she seems to have been lifted out of it. It is
        // looked up again because the list may have changed during the scroll. Nothing shows it
        // again by hand: createWife() builds new cards after the result.
        if (const Ref<WifeCard> listed = valueOr(cards_, encounter.wifeID)) listed->isVisible = false;
        animations::breathingScale(*card, {.showScale = 1, .hideScale = 0.9, .time = 500ms});

        // Owned by the card that it removes, and so run only once.
        const Action finish{*card, [this, card, encounter] {
                                card->remove();
                                reveal(encounter);
                            }};
        // A tap can cut the show short after 200 ms; otherwise it ends by itself after 1 s.
        // Whichever comes first removes the card and, with it, the other.
        after(200ms, {*card, [dark, finish] { dark->onTap(finish); }});
        after(1000ms, finish);
    }

    void reveal(const Encounter& encounter) {
        // Each way through a summons ends here, so the covering layer is discarded whichever was
        // taken. The banner is kept for showWifeDetail(), which discards it when a wife's page
        // opens.
        miracleBanner_ = showFavourResult(*this, encounter, {*this, [this] {
                                                                 discard(summons_);
                                                                 createWife();
                                                             }});
    }

    WifeLists lists_;
    std::optional<int> greeting_;
    Ref<Group> content_;
    Ref<ScrollView> list_;
    std::map<int, Ref<WifeCard>> cards_;
    Ref<Group> summons_;
    Ref<Node> miracleBanner_;
};

const SceneEntry<WifeView> entry{"home.wifeView"};

}  // namespace
}  // namespace tavorin::wives

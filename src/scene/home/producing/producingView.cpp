/*
 * Builds the producing scene and joins its cards to the view model. A tap on a card sends a
 * request, and the Harvest that comes back redraws the card and flies into the counters in waves.
 * The one-key button takes the same path with several harvests at once. Cards are found again by
 * the address of their item, which a Harvest carries too, so the items have to stay where they are
 * in the model's array.
 */
#include "gamelib/celebrations.h"
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/countDialog.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/inputChecks.h"
#include "scene/home/producing/counters.h"
#include "scene/home/producing/itemCard.h"
#include "ui/ui.h"

namespace tavorin::producing {
namespace {

constexpr double firstCardY = 405;
constexpr double cardGap = 10;
constexpr Milliseconds waveInterval = 500ms;

class ProducingView final : public View<ProducingViewModel> {
    void create() override {
        const auto voice = gMusic().playEffect("servant1");
        const auto layout = add(ui::load("assets/json/producingView.json"));
        // The counters work on the layout's gResource group, so the layout has to be loaded before
        // them.
        counters_ = add(make<Counters>(layout->f("gResource")));
        // The channel of the opening voice is captured so that leaving the scene can stop it.
        layout->f<ui::Button>("btnClose")->onRelease = {*this, [voice] {
                                                            gMusic().stopChannel(voice);
                                                            gMusic().playEffect("button");
                                                            gFunc::gotoScene("home.homeView");
                                                        }};
        for (Item& item : model_->items) {
            const auto card = make<ItemCard>(item, Action{*this, [this, &item] { collect(item); }},
                                             Action{*this, [this, &item] { offerRestore(item); }});
            // The right side of an assignment is evaluated before the left, so size() does not yet
            // count the entry that cards_[&item] creates. With a step of 345 + 10 the cards stand
            // at 405, 760 and 1115.
            cards_[&item] =
                layout->f("gContent")->add(card, {375, firstCardY + cards_.size() * (ItemCard::cardHeight + cardGap)});
        }
        if (userModel().sceneData.oneKeySwitch.oneKeyProducing) addOneKey(*layout->f("gContent"));
        gGuide().checkTrigger({guideIDs::silver, guideIDs::food, guideIDs::soldiers});
    }

    void addOneKey(Group& content) {
        // Below the office level for this feature, a line of text about the unlocking takes the
        // place of the button.
        if (!checkLimit(OneKeyFeature::producing, userModel().data.officeLV)) {
            content.add(newText("*正五品解鎖一鍵征收"), {725, 1310}, anchor::right);
            return;
        }
        const auto collectAll = [this] {
            model_->reqOneKey({*this, [this](const auto& harvests) { showHarvests(harvests); }});
        };
        // Slim enough to lie whole between the last card and the bottom of the screen.
        content.insertWithTag(
            "btnOneKey",
            ui::newButton({.image = "assets/image/button/btn77.png", .onRelease = gUI::withClick({*this, collectAll})}),
            {110, 1311});
    }

    void collect(Item& item) {
        // When the view model refuses, this callback does not run and the card stays as it is.
        model_->reqProgress(item, {*this, [this](const Harvest& harvest) {
                                       advanceTutorial();
                                       if (harvest.miracles > 0) showMiracle();
                                       cards_[harvest.item]->redraw();
                                       showWave(harvest);
                                       // One wave has just been shown, so a harvest of 3 waves
                                       // leaves 2 to the timer, and a harvest of 1 leaves none.
                                       showLaterWaves(harvest, harvest.waves - 1);
                                   }});
    }

    void advanceTutorial() {
        if (!gGuide().checkRun({guideIDs::silver, guideIDs::food, guideIDs::soldiers})) return;
        // The capture's initialiser runs when the lambda is made, so the mask goes up at once and
        // stays for the 1.5 seconds until the next guide is checked.
        after(1500ms, {*this, [blocker = add(ui::newMaskLayer())] {
                           gGuide().checkTrigger({guideIDs::food, guideIDs::soldiers});
                           blocker->remove();
                       }});
    }

    void showHarvests(const std::vector<Harvest>& harvests) {
        for (const Harvest& harvest : harvests) {
            cards_[harvest.item]->redraw();
            // The card is redrawn before this test because the reply may have changed the count
            // even where nothing was gained.
            if (harvest.gain <= 0) continue;
            if (harvest.miracles > 0)
                every((harvest.miracles - 1) * 1s, {*this, [this] { showMiracle(); }}, harvest.miracles);
            // Unlike collect, this shows no wave at once, so the timer gets the full number.
            showLaterWaves(harvest, harvest.waves);
        }
    }

    void showMiracle() { add(gUI::miracle(gUI::Miracle::producing)); }

    void showWave(const Harvest& harvest) {
        // The gain is split evenly: 900 in 3 waves flies as 300 at a time. waves is 1 by default
        // and toWaves never returns less, so the division cannot meet a 0.
        counters_->flyIn(harvest.item->resource, harvest.gain / harvest.waves, cards_[harvest.item]->y);
    }

    void showLaterWaves(const Harvest& harvest, int count) {
        // The harvest is captured by value, since the one passed in may be gone when the timer
        // runs.
        if (count > 0) every(waveInterval, {*this, [this, harvest] { showWave(harvest); }}, count);
    }

    void offerRestore(Item& item) {
        const Amount held = userModel().getPropNumber(restorePropID);
        // Shared by the dialog, which passes the chosen number, and the simple frame, which passes
        // 1. The card is redrawn after reqRestore has raised the count.
        const Callback<void(int)> restore{
            *this, [this, &item](int count) {
                model_->reqRestore(item, count, {*this, [this, &item] { cards_[&item]->redraw(); }});
            }};
        if (held < 1) {
            gUI::toast("您沒有征收令");
        } else if (userModel().sceneData.oneKeySwitch.oneKeyRestorePruducing) {
            // The choice ends at the lesser of the orders held and the item's maximum: 12 held
            // with a maximum of 5 offers up to 5.
            const auto dialog = add(make<gUI::CountDialog>(
                {.propID = restorePropID, .maximum = std::min<Amount>(held, item.maximum()), .onUse = restore}));
            gGuide().standAsideFor(*dialog, *this);
        } else {
            gUI::createItemFrame(
                {.prop = restorePropID, .text1 = "是否使用", .text2 = "恢復次數？", .okListener = {*this, [restore] {
                                                                                                       restore(1);
                                                                                                   }}});
        }
    }

    Ref<Counters> counters_;
    // Filled in create, one entry per item. Reading it with [] for an item that has no card would
    // insert an empty entry.
    std::map<const Item*, Ref<ItemCard>> cards_;
};

const SceneEntry<ProducingView> entry{"home.producingView"};

}  // namespace
}  // namespace tavorin::producing

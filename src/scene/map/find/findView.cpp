/*
 * Runs the visiting screen, where the player sends out single visits or spends all stamina at
 * once. The view model makes the requests and applies the rewards; the view then scrolls the town
 * or lists the outcomes and refreshes the card and the bar. A single visit that wins a bride
 * leaves her locked until its scene ends, so the view remembers the last result and settles it on
 * leaving.
 */
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/guidePages.h"
#include "gamelib/gUI/titleBar.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/map/find/placeIntro.h"
#include "scene/map/find/playerCard.h"
#include "scene/map/find/reliefDialog.h"
#include "scene/map/find/resultScene.h"
#include "scene/map/find/resultSequence.h"
#include "scene/map/find/town.h"
#include "scene/map/find/visitBar.h"
#include "ui/ui.h"

namespace tavorin::visits {
namespace {

constexpr Point townPlace{screen::center.x, 717};
constexpr Milliseconds shadeFade = 300ms;

class FindView final : public View<FindViewModel> {
    void create() override {
        createMainView();
        gMusic().rePlayBGM("find");
        // Covers leaving before the result scene has married the bride. If she is already
        // unlocked, takeBride finds nothing to do.
        onRemove({*this, [this] { FindViewModel::takeBride(lastResult_); }});
        // The exchange reads the flag and sets it in one step, so the guide starts on the first
        // entry and not on later ones.
        if (!std::exchange(userModel().data.isFindGuide, true))
            gUI::createGuide({.start = 4, .page = 3, .guideMask = add(ui::newMaskLayer(0.5)), .group = this});
    }

    void createMainView() {
        town_ =
            add(make<Town>(Callback<void(int)>{*this, [this](int place) { showPlaceIntro(*this, place); }}), townPlace);
        // Added after the town but before the card and the bars, so that it darkens the town
        // alone.
        townShade_ = insertWithTag("townShade", newRect(Town::window, gColor::black), townPlace);
        townShade_->blockTouches();
        townShade_->alpha = 0;
        townShade_->isVisible = false;
        card_ = add(make<PlayerCard>());
        add(gUI::createTitleBar("assets/image/title/title108.png", RulesPage::visits, {}, "map.mapView"));
        bar_ = add(make<VisitBar>({.model = model_,
                                   .onVisit = {*this, [this] { visit(); }},
                                   .onOneKeyVisit = {*this, [this] { visitWithAllStamina(); }},
                                   .onRelief = {*this, [this] { openRelief(); }}}));
    }

    void refresh() {
        bar_->refreshButtom();
        card_->refresh();
    }

    void openRelief() {
        add(make<ReliefDialog>(model_, Action{*this, [this] { refresh(); }}));
    }

    void visit() {
        model_->reqReward({*this, [this](const FindResult& result) { walkTo(result); }});
    }

    // Scrolls to the place, shows the touch effect there and then opens the result. The blocker
    // stays up for the whole trip and is taken away by `arrive`.
    void walkTo(const FindResult& result) {
        lastResult_ = result;
        // Looked up once and shared, because getFindbuild may choose at random: a second call
        // could show a scene for another place than the one scrolled to.
        const FindEvent event = FindViewModel::getFindbuild(result);
        const auto blocker = add(ui::newMaskLayer());
        // Captures by value, since `result` is a reference that may end with this call while the
        // scroll is still running.
        const Action arrive{*this, [=, this] {
                                blocker->remove();
                                add(make<ResultScene>({.model = model_, .result = result, .event = event}));
                                gMusic().playEffect(result.isWilling ? "findBeauty" : "findHouse");
                                refresh();
                            }};
        town_->scrollToBuild(event.place, {*this, [=, this] { town_->showTouchEffect(event.place, arrive); }});
    }

    void visitWithAllStamina() {
        model_->reqOneReward({*this, [this](const OneKeyOutcome& outcome) { listResults(outcome); }});
    }

    void listResults(const OneKeyOutcome& outcome) {
        townShade_->isVisible = true;
        // A lift from an earlier run may still be fading, and its completion would hide the shade
        // under the new list.
        tween::cancel(*townShade_);
        tween::to(*townShade_, {.alpha = 0.7, .time = shadeFade});
        // Ends the shade for the latest run alone. If run 2 starts before run 1 reports its end,
        // run 1 finds `runNumber_` at 2 and leaves the shade up.
        const Action ended{*this, [this, run = ++runNumber_] {
                               if (run == runNumber_) liftShade();
                           }};
        add(make<ResultSequence>(model_, outcome, ended));
        refresh();
    }

    // Hidden once the fade is over, so that the invisible shade does not go on blocking the town's
    // touches.
    void liftShade() {
        tween::to(*townShade_,
                  {.alpha = 0, .time = shadeFade, .onComplete = {*this, [this] { townShade_->isVisible = false; }}});
    }

    Ref<Town> town_;
    Ref<Node> townShade_;
    Ref<PlayerCard> card_;
    Ref<VisitBar> bar_;
    FindResult lastResult_;
    int runNumber_ = 0;
};

const SceneEntry<FindView> entry{"map.findView"};

}  // namespace
}  // namespace tavorin::visits

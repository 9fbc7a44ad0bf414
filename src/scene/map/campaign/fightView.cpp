/*
 * Runs the campaign scene and switches between the map, the stronghold popup and the boss screen.
 * Choosing a stronghold first goes through the passage step, whose callback then opens the popup
 * or the boss. The popup lies over the main view and refreshes it on closing, while the boss
 * screen replaces it. Guide steps are checked along the way, in step with what is on screen.
 */
#include "gamelib/gGuide.h"
#include "gamelib/gMusic.h"
#include "gamelib/navigation.h"
#include "scene/map/campaign/bossView.h"
#include "scene/map/campaign/fightViewModel.h"
#include "scene/map/campaign/mainView.h"
#include "scene/map/campaign/mapIntro.h"
#include "scene/map/campaign/passage.h"
#include "scene/map/campaign/strongholdPopup.h"

namespace tavorin::campaign {
namespace {

class FightView final : public View<FightViewModel> {
    void create() override {
        gMusic().rePlayBGM("card");
        createMainView();
        gGuide().checkRun({guideIDs::campaignGate});
        // The step points at a stronghold: with a map that the tables don't know, it would hold the player on an
        // empty screen with the way out covered.
        if (!mainView_->showsMap()) return;
        if (gGuide().guideID() == guideIDs::stronghold) createMapIntro();
        gGuide().checkTrigger({guideIDs::stronghold});
    }

    void createMainView() {
        mainView_ = add(make<MainView>(OnStronghold{*this, [this](const MapStrongholdRow& row) { enter(row); }}));
    }

    void enter(const MapStrongholdRow& stronghold) {
        gGuide().checkRun({guideIDs::stronghold});
        gMusic().playEffect("button");
        // The row is copied into the callback, which can run after the reference passed in has
        // gone.
        createPassage(model_, {*this, [this, stronghold] {
                                   stronghold.isBoss ? createBossView() : createStrongHold(stronghold);
                               }});
    }

    void createStrongHold(const MapStrongholdRow& stronghold) {
        // A taken stronghold's ID lets the main view stamp it before showing the new position.
        const auto refreshMainView = [this](std::optional<int> takenID) { mainView_->refresh(takenID); };
        add(make<StrongholdPopup>(model_, stronghold, StrongholdPopup::OnClose{*mainView_, refreshMainView}));
        gGuide().checkTrigger({guideIDs::fight, guideIDs::afterFight});
    }

    void createBossView() {
        // The old main view is dropped, not hidden; the one built on closing reads the position
        // afresh, which the boss fight may have changed.
        discard(mainView_);
        add(make<BossView>(model_, Action{*this, [this] { createMainView(); }}));
    }

    Ref<MainView> mainView_;
};

const SceneEntry<FightView> entry{"map.fightView"};

}  // namespace
}  // namespace tavorin::campaign

#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/campaign/fightViewModel.h"

namespace tavorin {
class ArmyBoard;
}

namespace tavorin::campaign {

/// Where the player fights a stronghold's waves, one after another.
class StrongholdPopup : public gUI::Popup {
public:
    /// Redraws what lies beneath; with the stronghold's id when it has just been taken.
    using OnClose = Callback<void(std::optional<int> takenID)>;

    StrongholdPopup(Ref<FightViewModel> model, MapStrongholdRow stronghold, OnClose onClose);

private:
    void addSkipControls();
    void refreshStronghold();
    void showTaunt();
    void showHeader();
    void showArmies();

    void start();
    void playFight(const FightOutcome& outcome);
    void showResult(const FightOutcome& outcome);
    void goOn(JumpType jump);
    void close(std::optional<int> takenID = {});

    Ref<FightViewModel> model_;
    MapStrongholdRow stronghold_;
    OnClose onClose_;
    Ref<ArmyBoard> board_;
    Ref<Node> btnStart_;
    Ref<Node> btnSkip_;
    Ref<Node> blocker_;
    /// Owns the timers of the taunt that is showing.
    Ref<Node> taunt_;
};

}  // namespace tavorin::campaign

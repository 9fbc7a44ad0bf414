#pragma once

#include "gamelib/battle/strikeSlot.h"
#include "scene/map/raid/raidNav.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {

/// What the legion's screen and the boss's share: the battlefield, the slot of the next striker with its picker of
/// the fight's servants, and the way back to the hall.
class FightScreen : public Group {
protected:
    /// Lays the battlefield.
    FightScreen(Ref<RaidViewModel> model, RaidNav nav, RaidFight fight);

    /// The slot on the raid's plate, offering `servantID`; a tap on it opens the picker and its button strikes.
    /// `look` gives what else differs.
    void addSlot(Group& parent, Point place, StrikeSlot::Options look, int servantID);
    /// In the slot, if there is one.
    void showServant(int servantID);
    /// Back to the hall.
    void addCloseButton();

    virtual void strike(int servantID) = 0;

    const Ref<RaidViewModel> model_;
    const RaidNav nav_;
    Ref<StrikeSlot> slot_;

private:
    RaidFight fight_;
};

}  // namespace tavorin::raid

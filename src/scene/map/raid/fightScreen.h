#pragma once

#include "gamelib/battle/strikeFlow.h"
#include "scene/map/raid/raidNav.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {

/// What the legion's screen and the boss's share: the battlefield, the strike of the fight's servants on the raid's
/// plate, and the way back to the hall.
class FightScreen : public Group {
protected:
    /// Lays the battlefield.
    FightScreen(Ref<RaidViewModel> model, RaidNav nav, RaidFight fight);

    /// The strike on the raid's plate, offering `servantID`. `flow` gives what else differs; its host and source are
    /// this screen's.
    void addStrike(Group& parent, Point place, StrikeFlow::Options flow, int servantID);
    /// In the slot, if there is one.
    void showServant(int servantID);
    /// Back to the hall.
    void addCloseButton();

    /// A flow's options for this screen, to be completed by `addStrike`.
    StrikeFlow::Options flowOptions() { return {.host = *this, .source = model_->strikesOf(fight_)}; }

    const Ref<RaidViewModel> model_;
    const RaidNav nav_;
    Ref<StrikeFlow> flow_;

private:
    RaidFight fight_;
};

}  // namespace tavorin::raid

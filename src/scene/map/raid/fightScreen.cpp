/*
 * Lays the battlefield for a fight screen and lets the derived screen add the close button and,
 * through `addStrike`, the flow in `flow_` that every later offer of a servant goes to.
 */
#include "scene/map/raid/fightScreen.h"

#include "gamelib/gUI/popup.h"
#include "scene/map/raid/raidPages.h"
#include "ui/ui.h"

namespace tavorin::raid {

FightScreen::FightScreen(Ref<RaidViewModel> model, RaidNav nav, RaidFight fight)
    : model_(std::move(model)), nav_(std::move(nav)), fight_(fight) {
    add(ui::newMaskLayer(0));
    addBattleGround(*this);
}

void FightScreen::addStrike(Group& parent, Point place, StrikeFlow::Options flow, int servantID) {
    // These look fields overwrite whatever the caller put in them; the rest of `flow.slot`, such
    // as the legion's `valueStyle`, is kept.
    StrikeSlot::Options& look = flow.slot;
    look.platePath = "assets/image/bg/bg108.png";
    look.platePlace = {0, 160};
    look.strikePlace = {0, -262};
    look.isPlateHiddenInStrike = true;
    flow_ = parent.add(make<StrikeFlow>(std::move(flow)), place);
    showServant(servantID);
}

void FightScreen::showServant(int servantID) {
    if (flow_) flow_->offer(servantID);
}

void FightScreen::addCloseButton() {
    insertWithTag(
        "btnClose",
        ui::newButton({.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick(nav_.createMainView)}),
        {700, 84});
}

}  // namespace tavorin::raid

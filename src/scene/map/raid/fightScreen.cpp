#include "scene/map/raid/fightScreen.h"

#include "gamelib/battle/servantPicker.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/raid/raidPages.h"
#include "ui/ui.h"

namespace tavorin::raid {

FightScreen::FightScreen(Ref<RaidViewModel> model, RaidNav nav, RaidFight fight)
    : model_(std::move(model)), nav_(std::move(nav)), fight_(fight) {
    add(ui::newMaskLayer(0));
    addBattleGround(*this);
}

void FightScreen::addSlot(Group& parent, Point place, StrikeSlot::Options look, int servantID) {
    look.platePath = "assets/image/bg/bg108.png";
    look.platePlace = {0, 160};
    look.strikePlace = {0, -262};
    look.isPlateHiddenInStrike = true;
    look.onPick = {*this, [this] {
                       add(make<ServantPicker>({.source = model_->strikesOf(fight_),
                                                .listener = {*this, [this](int id) { showServant(id); }}}));
                   }};
    look.onStrike = {*this, [this](int id) { strike(id); }};
    slot_ = parent.add(make<StrikeSlot>(std::move(look)), place);
    showServant(servantID);
}

void FightScreen::showServant(int servantID) {
    if (slot_) slot_->show(servantID);
}

void FightScreen::addCloseButton() {
    insertWithTag(
        "btnClose",
        ui::newButton({.image = "assets/image/button/btn67.png", .onRelease = gUI::withClick(nav_.createMainView)}),
        {700, 84});
}

}  // namespace tavorin::raid

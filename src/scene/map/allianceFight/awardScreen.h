#pragma once

#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

/// The award screen, once "180901" has answered: built into the overlay group, it closes itself.
void showAwardScreen(AllianceFightViewModel& model, Group& parent);

/// What a claim paid: kind 1 the alliance award, 2 the personal one. Nothing for no awards.
void showFightAwardPopup(const Awards& awards, int kind);

}  // namespace tavorin::allianceFight

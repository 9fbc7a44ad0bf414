#pragma once

#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

/// The award screen, once "180901" has answered: built into the overlay group, it closes itself.
void showAwardScreen(AllianceFightViewModel& model, Group& parent);

}  // namespace tavorin::allianceFight

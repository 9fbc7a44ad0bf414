#pragma once

#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

/// Who dealt how much in the fight, the winning side and the losing side on two tabs. Added to `parent`.
void showHurtRank(const AllianceFightViewModel& model, Group& parent);

}  // namespace tavorin::allianceFight

#pragma once

#include "engine/core/ref.h"
#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

/// Both sides of the fight next to each other: the leaders' figures, areas, names and numbers of fighters, and under
/// them the members in fighting order. Its origin is the middle of its top edge.
Ref<Group> createTeamPanels(const AllianceFightViewModel& model);

}  // namespace tavorin::allianceFight

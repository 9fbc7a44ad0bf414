#include "scene/map/allianceFight/teamPanels.h"

namespace tavorin::allianceFight {

Ref<Group> createTeamPanels(const AllianceFightViewModel&) { return make<Group>(); }

}  // namespace tavorin::allianceFight

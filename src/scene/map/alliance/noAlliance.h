#pragma once

#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// The screen of a player without an alliance: found one, join one at random, look one up, or see the rank.
Ref<Group> newNoAllianceScreen(AllianceStage& stage);

/// The founding form and the search box that the screen opens.
Ref<Group> newFoundForm(AllianceStage& stage);
Ref<Group> newSearchBox(AllianceStage& stage);

}  // namespace tavorin::alliance

#pragma once

#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// The screen of a player without an alliance: found one, join one at random, look one up, or see the rank.
Ref<Group> newNoAllianceScreen(AllianceStage& stage);

/// Applies to an alliance: the hall, the joined pop-up and then `onJoined` when it takes the player at once, else the
/// toast and then `onWaiting`. The caller owns both.
void applyToAlliance(AllianceStage& stage, int allianceID, Action onWaiting, Action onJoined = {});

/// The founding form and the search box that the screen opens.
Ref<Group> createFoundForm(AllianceStage& stage);
Ref<Group> createSearchBox(AllianceStage& stage);

}  // namespace tavorin::alliance

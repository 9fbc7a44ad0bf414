#pragma once

#include "scene/map/campaign/fightViewModel.h"

namespace tavorin::campaign {

/// Plays the current stronghold's story over the current scene, unless it has been shown or there is none, and then
/// runs `onComplete`. That does not run when the server could not be told.
void createPassage(const Ref<FightViewModel>& model, Action onComplete);

}  // namespace tavorin::campaign

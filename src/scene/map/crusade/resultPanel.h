#pragma once

#include "engine/display/group.h"
#include "scene/map/crusade/taofaViewModel.h"

/// The cards that tell how a crusade went, with what the view-model last gained. `onClosed` runs once one has gone.
namespace tavorin::crusade {

Ref<Group> createFightResult(const TaofaViewModel& model, const Fight& fight, Action onClosed);
Ref<Group> createOneKeyResult(const TaofaViewModel& model, int wavesWon, Action onClosed);

}  // namespace tavorin::crusade

#pragma once

#include "engine/display/group.h"
#include "scene/map/crusade/taofaViewModel.h"

namespace tavorin::crusade {

/// Pops in and plays the fight on the battlefield. It stays when that is over, for the result to lie on.
Ref<Group> createFightPanel(const Fight& fight, Action onFought);

}  // namespace tavorin::crusade

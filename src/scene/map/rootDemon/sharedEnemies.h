#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// The enemies and boxes that the alliance shares, alive and dealt with, in two tabs, inside `group`. `onRefresh`
/// runs when a fight or a box opened from it ends.
Ref<Group> createAllianceEnemyView(const DemonNav& nav, Group& group, Action onRefresh = {});

}  // namespace tavorin::rootDemon

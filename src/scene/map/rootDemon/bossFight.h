#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// The fight with a joined enemy, inside `group`: its HP polled, the damage rank, strikes and the kill board.
/// `onComplete` runs once the screen has closed.
Ref<Group> createBossFightView(const DemonNav& nav, Group& group, Action onComplete);

}  // namespace tavorin::rootDemon

#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// An enemy that an explore found: fight it now, or retreat. `onRefresh` runs when a fight opened here closes.
Ref<Group> createEnemyFoundView(const DemonNav& nav, int npcID, int npcIndex, Group& group, Action onRefresh = {});
/// A treasure box: open it with its key, or give it up. `onComplete` runs once the page has closed.
Ref<Group> createBoxFoundView(const DemonNav& nav, int boxID, int boxIndex, Group& group, Action onComplete = {});

}  // namespace tavorin::rootDemon

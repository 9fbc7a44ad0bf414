#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// The working screen of the hunt, over the intro page: explores, the day's enemies, the scores and the notices.
Ref<Group> createHallView(const DemonNav& nav);

}  // namespace tavorin::rootDemon

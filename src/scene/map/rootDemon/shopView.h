#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// The event shop over everything that is open: gold purchases, and the points exchange. `onComplete` runs once it
/// has closed.
Ref<Group> createShopView(const DemonNav& nav, Action onComplete = {});

}  // namespace tavorin::rootDemon

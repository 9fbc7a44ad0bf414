#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// The page that the hunt opens on: its story, dates and hours, and the ways into the hall, the shop and the ranks.
Ref<Group> createMainView(const DemonNav& nav);

}  // namespace tavorin::rootDemon

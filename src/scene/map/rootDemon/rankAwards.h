#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// Over the intro page, once the own ranks have come: what the personal rank, the alliance rank and each kill pay,
/// the full rankings, and the claims after the tally.
Ref<Group> createRankAwardView(const DemonNav& nav);

}  // namespace tavorin::rootDemon

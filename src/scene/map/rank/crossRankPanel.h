#pragma once

#include "scene/map/rank/rankPanel.h"

namespace tavorin::rank {

/// The panel of the two boards that span the servers. `closeDoor` runs once it has gone.
Ref<RankPanel> createCrossRankView(Ref<RankViewModel> model, Action closeDoor);

}  // namespace tavorin::rank

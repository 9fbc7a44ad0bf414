#pragma once

#include "scene/map/rank/rankPanel.h"

namespace tavorin::rank {

/// The panel of the area's three boards. `closeDoor` runs once it has gone.
Ref<RankPanel> createLocalRankView(Ref<RankViewModel> model, Action closeDoor);

}  // namespace tavorin::rank

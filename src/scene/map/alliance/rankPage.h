#pragma once

#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// The alliance rank, above the scene and any overlay: 1 opens the alliances' tab, 2 the alliance fight's.
void openRankPage(AllianceStage& stage, int rankType);

}  // namespace tavorin::alliance

#pragma once

#include "engine/core/ref.h"
#include "scene/map/alliance/allianceViewModel.h"

namespace tavorin::alliance {

/// What the hall hands to the alliance fight, in `SceneParams::shared`: its own view-model, so that the fight's
/// requests change the hall's record, the rank overlay, and the hall's redraw for when the fight closes.
struct AllianceFightParams final : Object {
    Ref<AllianceViewModel> allianceModel;
    /// Opens the rank overlay on a tab: 1 the alliances, 2 the alliance fight.
    Callback<void(int rankType)> allianceRank;
    Action refreshExp;
};

}  // namespace tavorin::alliance

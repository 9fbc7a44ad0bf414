#pragma once

#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

struct ResultPageOptions {
    /// 1 victory, 0 defeat, for the left team.
    int isWin = 1;
    Action onReplay;
    Action onHurtRank;
};

/// The page at the end of a playback, with the alliance-fight score. It is made a screen height above its place, for
/// the caller to slide down.
Ref<Group> createResultPage(const AllianceFightViewModel& model, const ResultPageOptions& options);

}  // namespace tavorin::allianceFight

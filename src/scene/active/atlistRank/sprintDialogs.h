#pragma once

#include <string>

#include "data/awardTuple.h"
#include "engine/display/node.h"
#include "scene/active/atlistRank/atlistRankViewModel.h"

namespace tavorin::atlistRank {

/// The rank list last fetched for the type, and the player's own line under it. `onClosed` runs once it is gone.
Ref<Node> newSprintRankDialog(const AtlistRankViewModel& model, int type, Action onClosed);

/// The celebration of a claim, naming the rank for which it was won.
void showSprintCelebration(const Awards& reward, const std::string& rank);

}  // namespace tavorin::atlistRank

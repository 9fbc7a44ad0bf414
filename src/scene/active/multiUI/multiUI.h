#pragma once

#include "engine/display/group.h"
#include "model/playerData.h"
#include "scene/active/multiListRank/multiListRankViewModel.h"

/// The pieces that the cross-server contest screens share. They all read the one contest model that `init` bound.
namespace tavorin::multiUI {

/// Binds the contest model until the next call.
void init(const Ref<multiRank::MultiListRankViewModel>& model);
/// The bound model. Null before any `init`.
multiRank::MultiListRankViewModel* model();

/// The details pop-up, a top-level group for the caller's scene. `areaPlace` 1: the player's area has won.
Ref<Group> createActiveDetails(int type, ContestRole role, int areaPlace, Action onClose = {});

}  // namespace tavorin::multiUI

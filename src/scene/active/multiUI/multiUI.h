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

/// An area of a contest and its total.
struct AreaTotal {
    int areaType = 0;
    Amount total = 0;
};

/// Two rows; absent totals count as areas 1 and 2 at 0.
std::vector<AreaTotal> parseTotals(const Json& rows);

struct ResultOptions {
    std::vector<AreaTotal> data;
    bool isEnd = false;   ///< The contest is decided.
    bool isPlay = false;  ///< Fly in, rather than be drawn at rest.
};

/// The two areas face to face, the player's on the left; laid out on the whole screen.
Ref<Group> createResultAnimation(const ResultOptions& options);

/// The details pop-up, a top-level group for the caller's scene. `areaPlace` 1: the player's area has won.
Ref<Group> createActiveDetails(int type, ContestRole role, int areaPlace, Action onClose = {});

/// The personal ranking across both areas, as the model last fetched it, with the player's own line under it.
Ref<Group> createRankView(int type);
/// What the contest pays out, by area and by rank, and the claims once the contest is decided.
Ref<Group> createAwardView(int type);
/// Adds the contest's chat strip at the bottom of `parent`, whose coordinates must be the screen's; its panel opens
/// in `parent` too.
Ref<Group> chatSystem(Group& parent, int activeType);

}  // namespace tavorin::multiUI

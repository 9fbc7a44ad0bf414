#pragma once

#include "engine/display/group.h"
#include "scene/home/wife/wifeViewModel.h"

namespace tavorin::wives {

/// Shows the wife and what the encounter brought, over all else in `screen`. A tap closes it and runs `onComplete`; the
/// notice of a birth follows. Gives the banner of the miracle, if there was one.
Ref<Node> showFavourResult(Group& screen, const Encounter& encounter, Action onComplete);

}  // namespace tavorin::wives

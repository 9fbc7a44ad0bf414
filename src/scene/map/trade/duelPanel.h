#pragma once

#include "engine/display/group.h"
#include "scene/map/trade/tradeViewModel.h"

namespace tavorin::trade {

/// Covers the screen and weighs the two sides' silver. It stays when the scales have come to rest, for the result to
/// lie on.
Ref<Group> createDuelPanel(const Duel& duel, Action onWeighed);

}  // namespace tavorin::trade

#pragma once

#include "engine/display/group.h"
#include "scene/map/trade/tradeViewModel.h"

/// The cards that tell how a trade went, with what the view-model last spent and gained. `onClosed` runs once one has
/// gone.
namespace tavorin::trade {

Ref<Group> createDuelResult(const TradeViewModel& model, const Duel& duel, Action onClosed);
Ref<Group> createOneKeyResult(const TradeViewModel& model, int citiesWon, Action onClosed);

}  // namespace tavorin::trade

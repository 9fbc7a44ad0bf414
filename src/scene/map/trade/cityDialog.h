#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/trade/tradeViewModel.h"

namespace tavorin::trade {

/// Presents the current city and starts the trade with it.
class CityDialog : public gUI::Popup {
public:
    /// `onTraded` runs after the reply, just before the dialog goes.
    CityDialog(const Ref<TradeViewModel>& model, const City& city, const Callback<void(const Duel&)>& onTraded);
};

}  // namespace tavorin::trade

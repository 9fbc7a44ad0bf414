#pragma once

#include <map>

#include "gamelib/gUI/exchangeCell.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// Feast points buy the items of a short list that the server draws, discounts and refreshes.
class ExchangeShop : public gUI::Popup {
public:
    explicit ExchangeShop(FeastScene& scene);

private:
    void showPoints();
    /// The paid refreshes left and the cards; rebuilt after a paid refresh.
    void drawItems();
    void exchange(const ExchangeSlot& slot, double price);
    void refresh();
    void announceRefresh();

    FeastScene& scene_;
    Ref<Group> box_;
    Ref<Text> points_;
    Ref<Group> items_;
    std::map<int, Ref<gUI::ExchangeCell>> cells_;
};

}  // namespace tavorin::feast

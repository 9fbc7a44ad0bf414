#pragma once

#include "engine/display/text.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/find/findViewModel.h"

namespace tavorin::visits {

/// The ways to raise luck: automatic relief, relief in silver or food, and the luck turn for gold.
class ReliefDialog : public gUI::Popup {
public:
    /// `listener` follows every relief.
    ReliefDialog(Ref<FindViewModel> model, Action listener);

private:
    void refresh();
    void addLuck();
    void addAutomaticLevel();
    void addAutomaticKinds();
    void addManualRow(PlayerValue resource, double y);
    /// Nothing for a luck turn that is neither free nor for sale.
    std::optional<Amount> priceOf(PlayerValue resource) const;
    void tryRelief(PlayerValue resource, Amount price);
    void relieve(PlayerValue resource);
    void showGain(Amount luckGained);

    Ref<FindViewModel> model_;
    Action listener_;
    Ref<Group> content_;
    Ref<Text> luck_;
};

}  // namespace tavorin::visits

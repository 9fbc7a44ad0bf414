#pragma once

#include "engine/display/group.h"
#include "scene/map/trade/tradeViewModel.h"

namespace tavorin::trade {

/// A city on the sea map: its building, on the origin, and its name plate.
class CityMarker : public Group {
public:
    explicit CityMarker(const City& city);

    /// Marks it as the city to trade with next, which alone answers taps.
    void makeCurrent(const Action& onTap);
    /// Stamps it. From then on it answers no tap.
    void pass();

private:
    Ref<Node> building_;
    Ref<Group> plate_;
    Ref<Node> frame_;
    bool isPassed_ = false;
};

}  // namespace tavorin::trade

#pragma once

#include <array>

#include "scene/map/trade/boat.h"
#include "scene/map/trade/cityMarker.h"

namespace tavorin::trade {

/// The strip of sea with the boat and the cities of one block. The player cannot scroll it: it follows the boat.
class SeaMap : public Group {
public:
    using OnCity = Callback<void(const City&)>;

    explicit SeaMap(OnCity onCity);

    /// Jumps to the screen on which that city lies, and moors the boat there.
    void place(int curMap);
    /// Draws the cities of the block up to the current one.
    void refreshHouse(int curMap);
    void passCurrentCity();
    /// Sails on from a city that was won, or for 0 from the harbour.
    void sailFrom(int city, Action onArrival);

private:
    void layTiles(int firstBlock);
    void follow(int wonCity);

    OnCity onCity_;
    std::array<Ref<Node>, 2> tiles_;
    Ref<Boat> boat_;
    Ref<Group> cities_;
    Ref<CityMarker> current_;
};

}  // namespace tavorin::trade

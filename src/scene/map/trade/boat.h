#pragma once

#include "engine/display/sprite.h"
#include "scene/map/trade/seaChart.h"

namespace tavorin::trade {

class Boat : public Sprite {
public:
    struct Trip {
        /// The city that it leaves; 0 for the harbour.
        int fromCity = 0;
        /// At the end of the leg that leads off the screen.
        Action mapCallback;
        Action onArrival;
    };

    Boat();

    /// Puts it at the mooring of a city, or for 0 in the harbour.
    void moor(int city);
    void sail(const Trip& trip);

private:
    void moveBoat(const Trip& trip, std::size_t legIndex);
    void show(Bow bow);
};

}  // namespace tavorin::trade

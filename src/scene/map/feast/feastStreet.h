#pragma once

#include "scene/map/feast/feastScene.h"

namespace tavorin::feast {

/// The other players' feasts, two columns of places. A feast that took the place of another slides in after it.
class FeastStreet : public Group {
public:
    explicit FeastStreet(FeastScene& scene);

    void redraw();

private:
    void drawPlace(const StreetPlace& place, int position);
    void enter(const StreetPlace& place);

    FeastScene& scene_;
};

}  // namespace tavorin::feast

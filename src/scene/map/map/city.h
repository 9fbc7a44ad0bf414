#pragma once

#include "gamelib/gUI/panorama.h"
#include "scene/map/map/cityBuildings.h"

namespace tavorin::cityMap {

struct BuildingPlace {
    BuildingID id;
    Point position;
    double nameScale = 1;
    // From the position. A building without a touch area is pressed on its name plate alone.
    Point nameOffset;
    std::optional<Bounds> touchArea;
    /// Takes away a new-feature hint before it opens.
    bool endsHint = false;
};

/// A look of the city. Places are in its scrolling content.
struct CitySkin {
    double width = 0;
    std::vector<gUI::Panorama::Layer> layers;
    std::vector<gUI::Panorama::Cloud> clouds;
    bool hasBirds = false;
    std::vector<BuildingPlace> buildings;
};

/// The capital, with a building for each feature.
class City : public gUI::Panorama {
public:
    explicit City(const CitySkin& skin);

private:
    void addCranes();
    void addBuilding(const BuildingPlace& place);
    void enter(const BuildingPlace& place);
};

}  // namespace tavorin::cityMap

#pragma once

#include "scene/map/campaign/strongholdMap.h"
#include "ui/loader.h"

namespace tavorin::campaign {

/// The current map between the player's office panel and the map's story; the last map once all are cleared.
class MainView : public ui::Layout {
public:
    explicit MainView(OnStronghold onEnter);

    /// With a stronghold that has just been taken, first stamps the seal on it.
    void refresh(std::optional<int> takenID = {});
    /// Whether the player's current map is one that the tables know, so that its strongholds show.
    static bool showsMap();

private:
    void showTitle(const MapRow& map);
    void showOfficePanel();
    void showMap(const MapRow& map, std::optional<int> takenID);
    void showMapText(const MapRow& map);

    OnStronghold onEnter_;
};

}  // namespace tavorin::campaign

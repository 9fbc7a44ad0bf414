#pragma once

#include "data/tables/campaignTables.h"
#include "engine/display/group.h"

namespace tavorin::campaign {

using OnStronghold = Callback<void(const MapStrongholdRow&)>;

/// A map's picture, centred on the origin, with a marker for each stronghold up to the current one.
class StrongholdMap : public Group {
public:
    /// `onEnter` hears of a tap on the current marker. There is none once all maps are cleared.
    StrongholdMap(const MapRow& map, int currentID, const OnStronghold& onEnter);

    /// Stamps the current marker as taken.
    void stampCurrent(Action onComplete);

private:
    Ref<Group> current_;
};

}  // namespace tavorin::campaign

#pragma once

#include "engine/display/text.h"
#include "scene/map/feast/feastStreet.h"

namespace tavorin::feast {

/// The scene's main screen: the player's own feast, the street of other players' feasts, the visits left, and the ways
/// to the messages, the shop, the rank and the lookup by number.
class FeastHall : public Group {
public:
    explicit FeastHall(FeastScene& scene);

    /// Redraws what depends on the player's own feast and on the visits left.
    void refOpenFeast();
    /// Rebuilds the street from the view-model's list.
    void refreshHouse();

    /// The visits left.
    Ref<Text> subNum;

private:
    void addHost();
    void addServants();
    void addBottom();
    void addCorners();
    void pressHost();

    FeastScene& scene_;
    Ref<Group> walkers_;
    Ref<Group> greeters_;
    Ref<FeastStreet> street_;
    Ref<Text> hostBubble_;
    Ref<Text> allowed_;
};

}  // namespace tavorin::feast

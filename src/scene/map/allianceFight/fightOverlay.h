#pragma once

#include "engine/display/group.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"

namespace tavorin::allianceFight {

/// The group that holds the alliance fight's pages, boxes and screens, with what they call on one another.
class FightOverlay final : public Group {
public:
    FightOverlay(AllianceFightViewModel& model, Group& sceneGroup) : model(model), sceneGroup(sceneGroup) {}

    AllianceFightViewModel& model;
    /// The scene's own group, over which the pickers open.
    Group& sceneGroup;

    /// Redraws the bottom strip and the notice strip's top entry.
    Action refreshMySend;
    /// Closes the whole overlay.
    Action colseFun;
    /// Redraws the bubble of the preparation page.
    Action refreshText;
    /// Closes the joined list and builds it again from the join list as it stands.
    Action refreshArray;

    /// Fades the dim layer under the pages out and removes it; nothing once it is gone.
    void removeDimLayer();
    Ref<Node> dimLayer;
};

}  // namespace tavorin::allianceFight

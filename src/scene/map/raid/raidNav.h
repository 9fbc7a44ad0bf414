#pragma once

#include "engine/core/owner.h"

namespace tavorin::raid {

/// How the raid's screens hand over to each other inside the scene's one view group.
struct RaidNav {
    /// Removes the current screen and builds the hall.
    Action createMainView;
    /// Each removes the current screen; 0 offers no servant.
    Callback<void(int servantID)> openLegion;
    Callback<void(int servantID)> openBoss;
};

}  // namespace tavorin::raid

#pragma once

#include "engine/core/json.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

enum class StrikePhase {
    /// The hit: time to lower the enemy's blood.
    hurt,
    /// The damage has risen, and touches get through again.
    ended,
};

struct FightAnimationOptions {
    /// The servant's figure. It ends hidden and displaced.
    Ref<Node> myObj;
    Ref<Node> enemyObj;
    Amount hurtValue = 0;
    Callback<void(StrikePhase)> listener;
    /// 0 flies to (0, -450) of the figure's parent, any other to (375, 550).
    int iViewID = 0;
};

/// Plays a servant's strike on top of the display, which takes no touch until it has ended.
Ref<Group> createFightAnimation(const FightAnimationOptions& options);

}  // namespace tavorin::gUI

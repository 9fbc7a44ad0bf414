#pragma once

#include <functional>
#include <vector>

#include "gamelib/navigation.h"

namespace tavorin {

/// An activity whose icon the client carries.
struct FixedActivity {
    std::string icon;
    std::string title;
    bool isRed = false;
    std::string_view scene;
    SceneParams params;
    /// For one that is asked again at the tap.
    std::function<bool()> isStillOpen;
    /// The office level from which it may be entered.
    int officeLV = 0;
};

/// Those on offer now, in their fixed order. One whose screen the client lacks never is.
std::vector<FixedActivity> offeredActivities();

/// The card to sell next: the month's, then the year's, and nothing while both run.
std::optional<FixedActivity> offeredCard();

}  // namespace tavorin

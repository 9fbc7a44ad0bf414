#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/group.h"

namespace tavorin {

/// A darkened screen with a lit hole over the one control to use, and a few lines about it.
struct Spotlight {
    enum class Highlight { frame, circle };

    Bounds canTouchArea;
    Highlight box = Highlight::frame;
    /// How far the pointing finger is from its usual place; nothing for no finger.
    std::optional<Point> finger;
    std::vector<std::string> plain;
    /// A tap on the lines, which lie over the dark area; by default it does nothing.
    Action onLinesTapped;
};

/// Swallows every touch outside the hole, and none inside.
Ref<Group> newSpotlight(const Spotlight& spotlight);

}  // namespace tavorin

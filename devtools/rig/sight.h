#pragma once

#include <string>
#include <vector>

#include "engine/display/node.h"

namespace tavorin::rig {

/// A display object as the player sees it.
struct Sighting {
    Ref<Node> node;
    /// The part that is on the screen and not clipped away.
    Bounds bounds;
    double opacity;
};

/// Everything that is not hidden, in drawing order.
std::vector<Sighting> lookAtScreen();

struct Target {
    enum class Kind { text, name, picture };

    Kind kind;
    std::string word;
    /// From 1, counting from the top of the screen; 0 takes the topmost in the drawing order.
    int nth = 0;
};

/// Whole texts count before parts of texts.
std::optional<Sighting> find(const Target& target);
/// What would take a touch meant for that object, when it is something that lies over it.
Ref<Node> coverOf(const Sighting& sighting);

/// What a control says of itself in a failure: its name, or the first words in it.
std::string labelOf(Node& node);

/// A line for each visible control that can be pressed and lies partly off the screen. Inside a scroll area, which
/// brings it into sight, it may.
std::vector<std::string> controlsOffScreen();

/// A line for each visible text, caption and named object, with its bounds.
std::string describeScreen();

}  // namespace tavorin::rig

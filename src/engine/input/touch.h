#pragma once

#include <cmath>

#include "engine/core/geometry.h"
#include "engine/core/owner.h"

namespace tavorin {

enum class TouchPhase { began, moved, ended, cancelled };

/// One event of the finger, in content coordinates.
struct Touch {
    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    /// Whether the finger is further than `distance` from where it came down, on either axis.
    bool hasMoved(double distance) const {
        return std::abs(at.x - start.x) > distance || std::abs(at.y - start.y) > distance;
    }

    TouchPhase phase;
    Point at;
    Point start;
};

/// Offered a touch that begins on its object, a listener returns whether it claims it. The object that claims a touch
/// gets all the rest of it, wherever the finger goes; an unclaimed touch goes on to what lies beneath, and to parents.
using TouchListener = Callback<bool(const Touch&)>;

}  // namespace tavorin

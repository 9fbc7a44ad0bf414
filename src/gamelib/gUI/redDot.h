#pragma once

#include "engine/core/json.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

/// The dot that says there is something to do. Its name is "red".
Ref<Node> newRedDot(bool isShown = true);

/// Shows or hides the dot of a button, tab or card. The first call puts it at that place, or at the top right corner.
void setRedDot(Group& target, bool isShown, std::optional<Point> position = {});

/// A larger dot with a number on it.
Ref<Group> newRedBadge(Amount number);

}  // namespace tavorin::gUI

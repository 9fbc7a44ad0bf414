#pragma once

#include "engine/display/group.h"

namespace tavorin::home {

/// Shows the game's notices, once in a run. `then` runs when they are closed, or at once when there are none to show.
void showGameNotice(Group& parent, Action then);

}  // namespace tavorin::home

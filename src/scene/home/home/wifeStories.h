#pragma once

#include "engine/display/group.h"

namespace tavorin::home {

/// Tells how the player met each of these wives, and celebrates her. One without a story is passed over.
void playWifeStories(Group& parent, const std::vector<int>& wifeIDs);

}  // namespace tavorin::home

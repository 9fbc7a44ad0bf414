#pragma once

#include "engine/display/group.h"

namespace tavorin::home {

/// Adds the badge of the current main mission, which opens its dialog. `onChange` runs after every claim.
Ref<Group> mainMission(Group& parent, Action onChange = {});

}  // namespace tavorin::home

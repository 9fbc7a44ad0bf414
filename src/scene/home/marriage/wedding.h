#pragma once

#include "engine/display/group.h"

namespace tavorin::marriage {

/// The celebration of a child and its spouse. Once it has faded in a tap runs `onComplete`; it stays until the screen
/// is rebuilt.
Ref<Group> createWedding(int childID, Action onComplete);

}  // namespace tavorin::marriage

#pragma once

#include "engine/display/group.h"

namespace tavorin::campaign {

/// Announces, in `parent`, who was caught on the map cleared last. When nobody was, it only runs `onComplete`.
void createPrisonerShow(Group& parent, Action onComplete);

}  // namespace tavorin::campaign

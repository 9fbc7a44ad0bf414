#pragma once

#include "engine/core/owner.h"

namespace tavorin::campaign {

/// Presents the current map above everything until a tap, or until the scene goes. Once all maps are cleared it only
/// runs `onComplete`.
void createMapIntro(Action onComplete = {});

}  // namespace tavorin::campaign

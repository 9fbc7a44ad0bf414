#pragma once

#include "engine/core/json.h"
#include "engine/display/group.h"

/// Each covers the screen until it is tapped away, removes itself and then runs `onGone`.
namespace tavorin::exile {

/// Fades in first, deaf to taps meanwhile.
Ref<Group> newExileNotice(int servantID, int days, Action onGone);
Ref<Group> newRecallNotice(int servantID, Amount price, Action onGone);

}  // namespace tavorin::exile

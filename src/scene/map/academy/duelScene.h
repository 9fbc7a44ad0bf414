#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

/// Plays the quarrel over a seat and then shows its verdict. It is gone when `onClosed` runs.
Ref<Group> createDuelScene(RobOutcome outcome, const StudyMember& target, Action onClosed);

}  // namespace tavorin::academy

#pragma once

#include "engine/display/group.h"
#include "scene/map/campaign/fightViewModel.h"

namespace tavorin::campaign {

enum class FightKind { army, boss };

/// The card after a fight or a strike. A tap removes it and runs `onComplete`.
Ref<Group> createFightResult(FightKind kind, const FightOutcome& outcome, Action onComplete);

}  // namespace tavorin::campaign

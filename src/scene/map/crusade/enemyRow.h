#pragma once

#include "engine/display/group.h"
#include "scene/map/crusade/taofaViewModel.h"

namespace tavorin::crusade {

inline constexpr Size enemyRowSize{720, 280};

/// An enemy, what beating it pays, and the button that attacks it. Its origin is its top-left corner.
Ref<Group> createEnemyRow(const TaofaViewModel& model, const Enemy& enemy, Action onAttack);

}  // namespace tavorin::crusade

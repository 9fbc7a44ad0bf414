#pragma once

#include "scene/map/rootDemon/demonNav.h"

namespace tavorin::rootDemon {

/// The fight with a joined enemy, inside `group`: its HP polled, the damage rank, strikes and the kill board.
/// `onComplete` runs once the screen has closed.
Ref<Group> createBossFightView(const DemonNav& nav, Group& group, Action onComplete);

/// Joins an enemy from `page`: its fight opens in `group` while it lives, and `onEnded` then runs before the page
/// closes; an enemy already dead shows "該BOSS已被擊殺", whose OK runs `onDead`.
void joinFight(const DemonNav& nav, Group& group, Group& page, int npcIndex, Action onEnded, Action onDead);

}  // namespace tavorin::rootDemon

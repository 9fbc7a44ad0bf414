#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"
#include "gamelib/gColor.h"

namespace tavorin::gUI {

/// One award as its icon and its signed amount, anchored at its centre.
Ref<Group> createAwardEffect(const AwardTuple& tuple, double size = 40, Color color = gColor::lightWhite);

/// The awards rise from the group's origin, one every 800 ms, and `done` runs when a next one would. The group stays:
/// `add(createAwardFullEffect(awards), button->position())`. Removing it stops them, without `done`.
Ref<Group> createAwardFullEffect(const Awards& awards, Action done = {});
/// The place nearest `at` from which every award's effect rises whole on the screen, as an edge column needs.
Point riseWithinScreen(const Awards& awards, Point at);
/// One every 300 ms. The group removes itself when the last has gone, and then `done` runs.
Ref<Group> createAwardFullEffectFast(const Awards& awards, Action done = {});

}  // namespace tavorin::gUI

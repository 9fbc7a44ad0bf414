#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/yamen/arenaScreens.h"

namespace tavorin::yamen {

/// The chase tab of the visit panel: a player found by number, and the servants that may chase that player.
Ref<Group> createChaseTab(ArenaScreens& screens, gUI::Popup& visitPanel);

}  // namespace tavorin::yamen

#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// Advice for a player who has run out of silver or soldiers, with the button "前往經營". Centred on its origin.
Ref<Group> createWarmHint(const std::vector<std::string>& lines, Action onGo);

/// Shows that box low on the screen, over a dark layer that closes it on any touch. Its button leads to the producing
/// screen.
Ref<Group> showWarmHint(const std::vector<std::string>& lines);

}  // namespace tavorin::gUI

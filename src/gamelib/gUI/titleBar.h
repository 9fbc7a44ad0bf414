#pragma once

#include "data/clientTables.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

inline constexpr double titleBarHeight = 130;

/// The top of a room of the mansion: its title between the rules button and a button that leads home, after `onLeave`.
/// Placed from the screen's top-left corner.
Ref<Group> createTitleBar(std::string_view titlePath, RulesPage rules, Action onLeave);

}  // namespace tavorin::gUI

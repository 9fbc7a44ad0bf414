#pragma once

#include "data/clientTables.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

inline constexpr double titleBarHeight = 130;

/// The top of a screen: its title between the rules button and a button that leads to `hub`, after `onLeave`.
/// Placed from the screen's top-left corner.
Ref<Group> createTitleBar(std::string_view titlePath, RulesPage rules, Action onLeave,
                          std::string_view hub = "home.homeView");

}  // namespace tavorin::gUI

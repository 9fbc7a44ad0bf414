#pragma once

#include "engine/display/group.h"
#include "scene/home/servant/servantViewModel.h"

namespace tavorin::servants {

/// What the panels and dialogs of a servant's detail work with. It lasts as long as they do.
struct Training {
    ServantViewModel& model;
    ServantModel& servant;
    /// Takes dialogs, effects and the layers that block touches, in screen coordinates.
    Group& screen;

    /// Rebuilds both halves, and returns to the books.
    Action refreshServantDetail;
    Action refreshServantTopDetail;
    Action refreshTabDots;
    /// Writes the line above the open page.
    Callback<void(std::string_view title, std::string_view value)> setPageTitle;
};

/// Top left, in the list and in the detail.
inline constexpr Point ruleButtonPlace{62, 60};

}  // namespace tavorin::servants

#pragma once

#include "scene/home/home/mansion.h"

namespace tavorin::home {

/// Whether the player's household has this figure yet.
bool isAtHome(Figure figure);

/// The figure in its place, with its name plate and, when it has something to say, a speech bubble.
Ref<Group> newMansionFigure(FigurePlace place, const MansionSkin& skin, std::optional<std::string_view> speech);

}  // namespace tavorin::home

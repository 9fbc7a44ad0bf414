#pragma once

#include "gamelib/aheadPictures.h"
#include "scene/home/home/mansion.h"

namespace tavorin::home {

/// Whether the player's household has this figure yet.
bool isAtHome(Figure figure);

struct Room {
    std::string_view scene;
    /// What it shows first, behind everything: the mansion has it decoded ahead.
    gFunc::Backdrops backdrops;
};
/// The screens behind the figures that are at home.
std::vector<Room> residentRooms();

/// The figure in its place, with its name plate and, when it has something to say, a speech bubble.
Ref<Group> newMansionFigure(FigurePlace place, const MansionSkin& skin, std::optional<std::string_view> speech);

}  // namespace tavorin::home

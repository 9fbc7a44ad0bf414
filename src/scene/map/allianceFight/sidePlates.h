#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/display/group.h"

namespace tavorin::allianceFight {

/// The pictures and colours of a side of the fight: 1 the blue left, 2 the yellow right.
struct SideStyle {
    std::string areaPlate;
    int areaDigits;
    std::string namePlate;
    Color nameColor;
    std::string base;
    std::string rosterBacking;
    std::string rosterFrame;
    std::string memberRow;
    /// The game's text colour when unset.
    std::optional<Color> memberColor;
    /// Of the player who fights now, in the roster.
    Color markColor;

    static const SideStyle& of(int side);
};

/// The plate with the area's shown number, as in "3q".
Ref<Group> createAreaPlate(int side, int areaType);
/// The alliance's name on its plate.
Ref<Group> createNamePlate(int side, const std::string& allianceName);
/// "【盟   主】" and so on, for positions 1 to 4; "" for any other.
std::string positionLabel(int position);

}  // namespace tavorin::allianceFight

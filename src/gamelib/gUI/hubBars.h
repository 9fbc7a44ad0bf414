#pragma once

#include "engine/display/group.h"
#include "gamelib/aheadPictures.h"

/// The bars that the home and the city map share. Their layouts are "assets/json/common/homeTop.json" and
/// "homeBottom.json", both placed from the screen's top-left corner.
namespace tavorin::gUI {

/// Fills and wires a top bar. Returns its `refreshTopMsg`, which redraws the name, the influence and the resources.
Action homeTop(Group& topBar);

struct BottomButton {
    std::string_view node;
    std::string_view scene;
    bool isRed = false;
    bool clicks = false;
    /// The large pictures that the screen shows first, if it has any.
    gFunc::Backdrops backdrops = {};
};

/// From left to right, with their dots as they are now.
std::vector<BottomButton> bottomButtons();
/// Hides the buttons of the row whose screens do not exist, and spreads the others evenly over its whole span.
void spreadBottomButtons(const Group& row);

/// Wires a bottom bar and sets its red dots. A second call changes only the dots.
void homeBottom(Group& bottomBar);

/// The large pictures that the screens the bars lead to show first, for a hub to have them decoded ahead.
std::vector<gFunc::Backdrops> barBackdrops();

/// Returns to whichever of the two the player came from.
void homeORmap();

// The pieces of the top bar, for the screens with a bar of their own.

/// The player's head, which leads to the profile and glows while a promotion is due. It stands on the group's origin.
void addOwnHead(Group& gHead, double ringScale = 2.05);
/// In place of what the group held.
void showInfluence(Group& gInfluence);
/// Writes into the `txtValue` of each child the player's value that the child is named after.
void showResources(const Group& gResource);

}  // namespace tavorin::gUI

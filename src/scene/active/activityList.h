#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/tables/activeTime.h"
#include "engine/widgets/scrollView.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/commonButton.h"

namespace tavorin::active {

/// How a row's status reads in one phase of its window.
struct PhaseLook {
    ActivePhase phase{};
    /// What the label before the status says, in a list whose rows have one.
    std::string label;
    gFunc::CountdownWords words = timelib::format;
    /// Of the status, from this phase on; none keeps it.
    std::optional<Color> color;
};

struct ActivityListOptions {
    std::vector<ActiveWindow> windows;
    Size size;
    double rowHeight = 0;
    /// A row's own pictures and texts, drawn first.
    Callback<void(Group& row, const ActiveWindow& window)> addLook;

    Point statusPlace;
    TextStyle statusStyle;
    /// A label at the status's place, which the status then follows, and what it says until a phase has a look.
    std::optional<TextStyle> labelStyle;
    std::string label;
    /// In the order of the phases; past the last a row's window is over, and its entry greyed.
    std::vector<PhaseLook> phases;

    gUI::CommonButtonOptions enter;
    Point enterPlace;
    Point redDotPlace;
    Callback<bool(const ActiveWindow&)> isRed;
    /// Opens a window's panel after the tap's sound; `refreshRed` is for when it closes.
    Callback<void(const ActiveWindow& window, Action refreshRed)> open;
    /// Runs once on the second before the end of a row's last phase, while the list is shown.
    Action onLastSecond;
};

/// A hub's list of activity windows, a row each: its look, a status counted through the window's phases, an entry
/// that opens its panel, and its red dot. Placed by its middle; its rows' callbacks belong to `owner`, the screen.
Ref<ScrollView> createActivityList(const Owner& owner, ActivityListOptions options);

}  // namespace tavorin::active

#pragma once

#include "engine/display/group.h"
#include "engine/display/image.h"
#include "engine/display/text.h"
#include "tools/timelib.h"
#include "ui/module/multiText.h"

namespace tavorin::allianceFight {

/// The fight days and a countdown under them, as the preparation and the fight-day page show them.
class DatePlate final : public Group {
public:
    /// Without days, only the countdown.
    DatePlate(const std::optional<std::vector<int>>& days, std::string label);

    /// Counts down to `end` by the game clock; `onEnd` runs at the end, or at once when `end` has passed.
    void countTo(GameTime end, Action onEnd);
    /// Puts `text` in place of the label and hides the time.
    void showEnded(const std::string& text);
    bool hasEnded() const { return !time_->isVisible; }

private:
    Ref<Text> label_;
    Ref<Text> time_;
};

/// The frieze along the top of the fight's dark pages, upside down.
void addTopDecoration(Group& page);

/// "每周一，三，五": the days in the game's words, each that came.
std::string fightDaysText(const std::vector<int>& days);

/// A figure and its speech bubble, which breathes; a tap on either runs `onTap`.
class FigureBubble final : public Group {
public:
    explicit FigureBubble(std::string_view figure);

    Action onTap;

    void setTexts(const std::vector<ui::TextPiece>& texts);
    /// Pops the bubble, as a tap shows it.
    void pop();

private:
    Ref<Image> figure_;
    Ref<Group> bubble_;
    Ref<Group> words_;
};

}  // namespace tavorin::allianceFight

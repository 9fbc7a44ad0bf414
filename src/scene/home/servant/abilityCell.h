#pragma once

#include "engine/widgets/scrollView.h"
#include "gamelib/gColor.h"

namespace tavorin::servants {

/// The plate of a skill or halo: a picture, a title and lines that are written afresh after each upgrade.
class AbilityCell : public Group {
public:
    /// The middle of the picture. The cell's origin is its own middle.
    static constexpr Point picturePlace{-258, 0};

    AbilityCell(int imageID, double imageScale);

    /// Wipes the lines and the button.
    void begin(std::string_view name, int level);
    void addLine(const char* label, const std::string& value, Color color = gColor::green);
    void addUpgradeButton(Action onRelease);
    /// The last two lines, and a note in the button's place.
    void addTopLevel(const char* costLabel, Color costColor = gColor::green);

private:
    Ref<Group> contents_;
    double nextLineY_ = 0;
};

/// A scrolling column of such cells.
class AbilityList : public ScrollView {
public:
    AbilityList();

    void append(const Ref<AbilityCell>& cell);
};

/// A fraction in per cent, without stray decimals: "21%".
std::string percent(double fraction);

}  // namespace tavorin::servants

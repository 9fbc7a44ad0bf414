#pragma once

#include <optional>
#include <string>

#include "data/awardTuple.h"
#include "gamelib/gUI/popup.h"

namespace tavorin::gUI {

/// What the server has just paid, four awards to a row on a plate that grows by the row, with sparks at the title.
/// A tap on the layer closes it.
///
///     screen.add(make<gUI::AwardsPopup>({.awards = reward, .title = "assets/image/title/title50.png",
///                                        .caption = "恭喜大人奪得排行第3名"}));
class AwardsPopup : public Popup {
public:
    static constexpr int perRow = 4;
    static constexpr double iconPitch = 150;

    struct Options {
        Awards awards;
        std::string title;
        /// On a band under the title; none when empty.
        std::string caption;
        /// A green line under the title, as for points won; none when empty.
        std::string note;
        /// A line of one's own under the title, as the caption or the note would stand.
        Ref<Node> line;
        /// How far below the plate's top the caption, the note or the line stands, and the first row of icons.
        double lineDrop = 95;
        double firstRowDrop = 205;
        /// Across, from one icon to the next of a single row.
        double singleRowPitch = iconPitch;
        /// The nine-slice plate, its width and the edge that keeps its corners.
        std::string plate = "assets/image/image9/image100.png";
        double plateWidth = 680;
        double plateEdge = 40;
        /// From one row of icons to the next, which the plate grows by.
        double rowPitch = 150;
        /// Plays "up_bgm" while it is open.
        bool hasFanfare = false;
        /// Of the plate's middle.
        double y = screen::center.y;
        /// After it has gone; needs an owner of its own.
        Action onClosed;
    };

    explicit AwardsPopup(Options options);

    static double plateHeight(int count, double rowPitch) {
        return 320 + rowPitch * ((std::max(count, 1) - 1) / perRow);
    }

private:
    void close();

    std::optional<int> fanfare_;
    Action onClosed_;
    bool isClosing_ = false;
};

/// What the claim of a rank award paid, under "恭喜大人奪得排行第<place>名".
AwardsPopup::Options rankClaimOptions(Awards awards, std::string_view place);

}  // namespace tavorin::gUI

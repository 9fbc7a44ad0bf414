#pragma once

#include <array>

#include "engine/core/json.h"
#include "engine/display/group.h"
#include "gamelib/gColor.h"

/// What every ranking is made of. Places count from 1.
namespace tavorin::gUI {

/// What a list without rows says, unless its screen has its own words for it.
inline constexpr char emptyListText[] = "暫無相關信息";

struct PlaceBadgeOptions {
    /// False for a list that is only numbered.
    bool hasMedals = true;
    std::string plate = "assets/image/other/rank4.png";
    Color color = gColor::yellow;
    /// Of the number's outline.
    Color strokeColor = gColor::black;
    /// Writes the number in that family of digit pictures, instead of as an outlined text.
    std::optional<int> imgType;
};

/// A medal for the first three places; for the others, the number on a plate.
Ref<Group> createPlaceBadge(int place, const PlaceBadgeOptions& options = {});

struct PlaceColors {
    std::array<Color, 3> podium{gColor::red, gColor::deepYellow, gColor::green};
    Color others = gColor::lightWhite;

    /// For a list whose first three rows look like the rest.
    static constexpr PlaceColors plain(Color color = gColor::lightWhite) { return {{color, color, color}, color}; }
    Color of(int place) const { return place >= 1 && place <= 3 ? podium[place - 1] : others; }
};

struct RankColumn {
    std::string title;
    /// From the middle of the list.
    double x = 0;
    /// With one, the cells start there instead of being centred under the title.
    std::optional<double> left;
};

/// A text, which a tap may act on, or a picture.
struct RankCell {
    RankCell(std::string text, Action onTap = {}) : text(std::move(text)), onTap(std::move(onTap)) {}
    RankCell(Amount number) : text(std::to_string(number)) {}
    RankCell(Ref<Node> picture) : picture(std::move(picture)) {}

    std::string text;
    /// Runs after the click.
    Action onTap;
    Ref<Node> picture;
    /// Overrides the colour of the row's place.
    std::optional<Color> color;
    /// Overrides the list's font size.
    std::optional<double> size;
};

using RankCells = std::vector<RankCell>;

struct RankLook {
    double rowHeight = 75;
    PlaceBadgeOptions badge;
    PlaceColors colors;
    Color headColor = gColor::yellow;
    /// The dark band behind the column titles, and its alpha.
    bool hasHeadBar = true;
    double headShade = 0.7;
    /// Its size, standing on the line under the titles, which lie in its middle; by default as wide as the list and
    /// as high as the titles' room.
    std::optional<Size> headBar;
    /// Of the column titles and the rows' texts.
    double textSize = 26;
    /// Outlines the texts in black.
    bool isStroked = false;
    /// Writes the column titles plainly, without the rows' outline.
    bool isHeadPlain = false;
    /// Of a bar behind each row.
    std::optional<Color> rowColor;
    std::string headLine = "assets/image/other/line.png";
    /// Lays the head line along the band's top edge, as wide as the band, instead of under the titles.
    bool isHeadLineOnTop = false;
    /// Of the line under the titles; by default as wide as the list.
    std::optional<double> headLineWidth;
    /// Between the line under the titles and the rows' window.
    double rowsGap = 0;
    std::string divider = "assets/image/other/line1.png";
    /// Of the line under each row; by default as wide as the list.
    std::optional<double> dividerWidth;
    double bottomPadding = 0;
};

/// Column titles over a list whose rows are built as they come into sight. Its origin is the middle of its top edge.
///
///     add(make<gUI::RankList>({.columns = {{"排名", -230}, {"玩家昵稱", -30}, {"總傷害", 200}},
///                              .rowCount = std::ssize(rows_),
///                              .cellsOf = {*this, [this](int place) -> gUI::RankCells {
///                                              return {rows_[place - 1].name, rows_[place - 1].damage};
///                                          }}}), {375, 260});
class RankList : public Group {
public:
    static constexpr double headHeight = 60;

    struct Options {
        /// Of the rows' window, below the titles.
        Size size{610, 710};
        /// The first holds the place badge.
        std::vector<RankColumn> columns;
        std::ptrdiff_t rowCount = 0;
        /// A row's cells, from the second column on.
        Callback<RankCells(int place)> cellsOf;
        /// Stands in the middle of a list without rows; empty for a list whose screen says so in its own way.
        std::string emptyText{emptyListText};
        /// Adds the rows this many at a time, a batch every 10 ms; 0 adds all at once.
        int delayRow = 0;
        RankLook look;
    };

    explicit RankList(const Options& options);

private:
    void addHead();
    void fillRow(Group& row, int place) const;
    Ref<Node> newCell(const RankCell& cell, Color color) const;

    Options options_;
};

/// The player's own place as a list's own line shows it: "未上榜" for none, which the server writes as 0.
std::string shownPlace(Amount place);

/// A label and its value in another colour, starting at the origin: the pieces of the player's own line under a list.
Ref<Group> createLabelledValue(std::string_view label, std::string_view value, Color valueColor,
                               Color labelColor = gColor::lightWhite, double size = 26);

}  // namespace tavorin::gUI

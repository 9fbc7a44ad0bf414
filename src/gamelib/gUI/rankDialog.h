#pragma once

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"

namespace tavorin::gUI {

struct RankEntry {
    std::string name;
    /// As it is shown.
    std::string score;
    /// The office's name or a title's picture, in a list with an office column.
    std::optional<RankCell> office;
};

/// Reads the usual row: the name first, the score third.
RankEntry parseRankEntry(const Row& row);

/// A box with a ranking by one score and, below it, the player's own name, place and score.
///
///     add(make<gUI::RankDialog>({.titlePath = "assets/image/title/title144.png", .scoreName = "討伐分數",
///                                .entries = rank.entries, .ownPlace = rank.place, .ownScore = rank.score}));
class RankDialog : public Popup {
public:
    struct Options {
        std::string titlePath;
        /// Heads the last column and labels the player's own score.
        std::string scoreName;
        /// Best first.
        std::vector<RankEntry> entries;
        std::string ownPlace;
        std::string ownScore;
        /// Stands in the middle of a list without rows; empty for a list whose screen says so in its own way.
        std::string emptyText{emptyListText};
        /// Heads a column of the entries' offices, between the name and the score; empty for none.
        std::string officeName;
        /// A single tab over the list, chosen at once; none when empty.
        std::string tabName;
        RankLook look{.headColor = gColor::hex("e8e2a6"), .rowColor = gColor::hex("080d18")};
        Size boxSize{700, 1050};
        /// The nine-slice panel behind the list.
        std::string panelPath = "assets/image/image9/image108.png";
        /// Heads the names' column.
        std::string nameName = "玩家昵稱";
        /// Labels the player's own score, where it differs from the column's heading.
        std::optional<std::string> ownScoreName;
        /// The name on the own line, "無" when empty; the player's when unset.
        std::optional<std::string> ownName;
        /// Of the own line's labels, its name, and its place and score.
        std::array<Color, 3> ownColors{gColor::lightWhite, gColor::hex("e8e2a6"), gColor::hex("5cb922")};
        /// Labels the player's own place.
        std::string ownPlaceName = "排名：";
        /// Runs once the close button has taken the box away.
        Action onClosed;
        /// The alpha of the dark layer under the box.
        double shade = 0.7;
    };

    explicit RankDialog(const Options& options);

private:
    static void addOwnLine(Group& box, const Options& options);
};

/// The ranking that an event's rank-award page opens, in the events' look, of its players (kind 1) or its alliances
/// (kind 2). The caller adds the score's name, the entries and the own line.
RankDialog::Options eventRankOptions(int kind);

}  // namespace tavorin::gUI

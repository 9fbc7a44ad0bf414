#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rankList.h"

namespace tavorin {

/// A boss's damage ranking: a common box under "傷害排行" with a line below the title, the ranking, and the player's
/// own line under it. Positions are from the middle of the screen.
///
///     add(createDamageRank({.headline = newText("無人擊殺"), .headlineAt = {0, -452},
///                           .columns = {{"排名", -230}, {"玩家昵稱", -20}, {"總傷害", 200}},
///                           .rowCount = std::ssize(rows),
///                           .cellsOf = [rows](int place) -> gUI::RankCells { … },
///                           .ownLine = {{"昵稱：", name}, {"排名：", place}}}));
struct DamageRankOptions {
    double height = 1050;
    /// Who killed the boss, or a hint; placed at `headlineAt` by its anchor.
    Ref<Node> headline;
    Point headlineAt;
    /// A nine-slice plate behind the list and the own line, where there is one.
    std::optional<Bounds> plate;
    /// The ranking's rows' window, with its titles above `listAt`.
    Size listSize{620, 640};
    Point listAt{0, -400};
    std::vector<gUI::RankColumn> columns;
    std::ptrdiff_t rowCount = 0;
    std::function<gUI::RankCells(int place)> cellsOf;
    /// Of the rows of the first three places and of the others.
    gUI::PlaceColors colors;
    /// Labels, each with its value, two to a row: the first (the name) in yellow, the others in green.
    std::vector<std::pair<std::string, std::string>> ownLine;
    Point ownAt{-285, 330};
    /// From one label to the next in a row, and from one row to the next.
    Size ownPitch{365, 46};
    /// Once it has popped in, with the pop-up, which owns the call.
    std::function<void(gUI::Popup& rank)> onShown;
};

Ref<gUI::Popup> createDamageRank(DamageRankOptions options);

}  // namespace tavorin

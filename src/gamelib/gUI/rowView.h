#pragma once

#include <string>

#include "engine/loop/timers.h"
#include "engine/widgets/scrollView.h"

namespace tavorin::gUI {

struct RowViewOptions {
    double width;
    double height;
    double rowHeight;
    int rowNum;
    /// Builds a row only while it is in sight.
    bool isTableView = false;
    /// Adds the rows this many at a time, a batch every 10 ms; 0 adds all at once.
    int delayRow = 0;
    double topPadding = 0;
    double bottomPadding = 0;
    /// Where what a row holds sits within its slot. A table view keeps to the top.
    Anchor rowAnchor = anchor::top;
    /// Rows of differing heights, in a list that is not a table view; `rowHeight` is then unused.
    Callback<double(int index)> rowHeightOf;
    /// Fills a row, around any origin it likes. Rows count from 1.
    Callback<void(Group& row, int index)> createItemFunc;
    /// Stands in the middle of a list without rows; none when empty.
    std::string emptyText;
};

/// A vertical list of equal rows, placed by its middle.
Ref<ScrollView> createRowView(const RowViewOptions& options);

/// Puts `text` in the middle of the list's box, whatever its padding: what a list without rows says, as
/// `createRowView` does with `emptyText`, for a list that lays out its rows itself.
void showEmptyText(ScrollArea& list, std::string_view text);

/// Whether row `index` of a list made by `createRowView` shows now, wholly or in part, within its visible part.
bool isRowVisible(const ScrollView& list, int index, double rowHeight);

/// Shows `own`, the player's own line beside a ranking, only while row `index` of the list is out of sight: it stands
/// in for that row. Stops with `own`.
Timer pinOwnLine(const Ref<ScrollView>& list, const Ref<Node>& own, int index, double rowHeight);

}  // namespace tavorin::gUI

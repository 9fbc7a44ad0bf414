#pragma once

#include <map>

#include "engine/widgets/scrollView.h"

namespace tavorin {

/// A vertical list of equal rows, of which only those in sight exist.
class TableView : public ScrollView {
public:
    struct Options {
        Size size;
        double rowHeight;
        int rowCount = 0;
        Padding padding;
        /// Fills the group of a row that comes into sight. Rows count from 1; the group's origin is the row's top left.
        Callback<void(Group& row, int index)> buildRow;
    };

    explicit TableView(const Options& options);

    Callback<void(Group& row, int index)> buildRow;

    int rowCount() const { return rowCount_; }
    /// Keeps the rows that are already built.
    void setRowCount(int count);
    /// Builds the rows in sight anew.
    void reload();
    /// Whether the row is drawn now, wholly or in part, in the visible part of the list.
    bool isRowVisible(int index) const { return rows_.contains(index); }

private:
    void place(Point position) override;
    void buildRowsInSight();

    double rowHeight_;
    int rowCount_ = 0;
    std::map<int, Ref<Group>> rows_;
};

}  // namespace tavorin

#include "engine/widgets/tableView.h"

#include <cmath>

namespace tavorin {

TableView::TableView(const Options& options)
    : ScrollView({.size = options.size, .padding = options.padding}),
      buildRow(options.buildRow),
      rowHeight_(std::max(options.rowHeight, 1.0)) {
    setRowCount(options.rowCount);
}

void TableView::setRowCount(int count) {
    rowCount_ = std::max(count, 0);
    setScrollSize({0, std::max(rowCount_ * rowHeight_, 1.0)});
    setViewPosition(getContentPosition());
}

void TableView::reload() {
    rows_.clear();
    clear();
    buildRowsInSight();
}

void TableView::place(Point position) {
    ScrollView::place(position);
    buildRowsInSight();
}

void TableView::buildRowsInSight() {
    const double top = -getContentPosition().y - content().y;
    const int first = std::max(static_cast<int>(std::floor(top / rowHeight_)) + 1, 1);
    const int last = std::min(static_cast<int>(std::ceil((top + height()) / rowHeight_)), rowCount_);
    std::erase_if(rows_, [&](const auto& entry) {
        const bool isOutOfSight = entry.first < first || entry.first > last;
        if (isOutOfSight) entry.second->remove();
        return isOutOfSight;
    });
    for (int index = first; index <= last; ++index) {
        if (rows_.contains(index)) continue;
        const auto row = rows_[index] = add(newGroup(), {0, (index - 1) * rowHeight_});
        buildRow(*row, index);
    }
}

}  // namespace tavorin

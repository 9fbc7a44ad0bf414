/*
 * Builds vertical lists in two ways behind one function: a table view that makes rows as they come
 * into sight, or a scroll view that holds them all. Both get their rows through addRows, which
 * calls back with a running number. The table takes that number as its new row count, the plain
 * list as the index of the row to append.
 */
#include "gamelib/gUI/rowView.h"

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widgets/tableView.h"
#include "gamelib/taps.h"

namespace tavorin::gUI {
namespace {

Padding paddingOf(const RowViewOptions& options) {
    return {.top = options.topPadding, .bottom = options.bottomPadding};
}

void fillRow(Group& row, int index, Anchor anchor, const RowViewOptions& options) {
    options.createItemFunc(row, index);
    // Follows the filling, as the anchor goes by the bounds of what the row holds.
    row.setAnchor(anchor);
}

void addRows(ScrollView& view, const RowViewOptions& options, Callback<void(int)> addRow) {
    gFunc::delayToFunc(view, {.totalTimes = options.rowNum,
                              .doTimes = options.delayRow > 0 ? options.delayRow : options.rowNum,
                              .time = 10ms,
                              .delayFunc = std::move(addRow)});
}

Ref<ScrollView> newTable(const RowViewOptions& options) {
    const auto build = [options](Group& slot, int index) {
        fillRow(*slot.add(newGroup(), {options.width / 2, 0}), index, anchor::top, options);
    };
    const auto table = make<TableView>(
        {.size = {options.width, options.height}, .rowHeight = options.rowHeight, .padding = paddingOf(options)});
    // Set before addRows, which gives the table its first rows to build.
    table->buildRow = {*table, build};
    addRows(*table, options, {*table, [&table = *table](int count) { table.setRowCount(count); }});
    return table;
}

Ref<ScrollView> newList(const RowViewOptions& options) {
    auto list = newScrollView({.size = {options.width, options.height}, .padding = paddingOf(options)});
    // Shared, so that the running offset lasts from one call of addRow to the next.
    const auto top = std::make_shared<double>(0);
    const auto addRow = [&list = *list, options, top](int index) {
        const double height = options.rowHeightOf ? options.rowHeightOf(index) : options.rowHeight;
        // An anchor with y 0.5 puts a row 80 high 40 below the offset, in the middle of its slot.
        const Point place(options.width / 2, *top + options.rowAnchor.y * height);
        fillRow(*list.add(newGroup(), place), index, options.rowAnchor, options);
        *top += height;
        list.setScrollSize({0, *top});
    };
    addRows(*list, options, {*list, addRow});
    return list;
}

}  // namespace

Ref<ScrollView> createRowView(const RowViewOptions& options) {
    auto view = options.isTableView ? newTable(options) : newList(options);
    if (options.rowNum == 0 && !options.emptyText.empty()) showEmptyText(*view, options.emptyText);
    return view;
}

void showEmptyText(ScrollArea& list, std::string_view text) {
    const Padding& padding = list.padding();
    // Content coordinates start inside the padding: in a list 400 high with 20 on top, the middle
    // is at 180.
    list.add(newText(text, {.size = 26}), {list.width() / 2 - padding.left, list.height() / 2 - padding.top});
}

bool isRowVisible(const ScrollView& list, int index, double rowHeight) {
    if (const auto* table = dynamic_cast<const TableView*>(&list)) return table->isRowVisible(index);
    const double top = -list.getContentPosition().y - list.content().y;
    // Takes rows of equal height: at 75, row 3 covers 150 to 225. A row that only touches the
    // window's edge does not count as visible.
    const double rowTop = (index - 1) * rowHeight;
    return index >= 1 && rowTop < top + list.height() && rowTop + rowHeight > top;
}

Timer pinOwnLine(const Ref<ScrollView>& list, const Ref<Node>& own, int index, double rowHeight) {
    // Row 0 is never visible in a plain list, so the own line then stays shown.
    return everyFrame(
        {*own, [list, own, index, rowHeight] { own->isVisible = !isRowVisible(*list, index, rowHeight); }});
}

}  // namespace tavorin::gUI

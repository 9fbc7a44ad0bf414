/*
 * Builds a ranking as a head of column titles over a row view that calls back for the content of
 * each row. The constructor adds the head, then the row view, whose callback leads to fillRow.
 * That method lays down the ground, the divider and the place badge, then asks cellsOf for the
 * other cells. Titles and cells both go through newCell unless the look wants plain titles, so
 * they share one text style.
 */
#include "gamelib/gUI/rankList.h"

#include <fmt/format.h>

#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/rowView.h"
#include "gamelib/taps.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr int medalCount = 3;

Ref<Node> newRule(const std::string& path, double width) {
    const auto rule = newImage(path);
    rule->setWidth(width);
    return rule;
}

}  // namespace

Ref<Group> createPlaceBadge(int place, const PlaceBadgeOptions& options) {
    auto badge = newGroup();
    // Place 2 loads rank2.png. Place 4 goes on to the plate, and so does 0, for which there is no
    // medal.
    if (options.hasMedals && place >= 1 && place <= medalCount) {
        badge->add(newImage(fmt::format("assets/image/other/rank{}.png", place)));
        return badge;
    }

    const auto plate = badge->add(newImage(options.plate));
    const std::string digits = std::to_string(place);
    const Ref<Node> number =
        options.imgType
            ? Ref<Node>(createNumImg(digits, {.imgType = *options.imgType}))
            : ui::newStrokeText(digits, {.size = 32, .color = options.color, .strokeColor = options.strokeColor});
    badge->add(number, {}, anchor::center);
    // Only shrinks: a number 60 wide on a plate 40 wide is scaled to two thirds, a narrower one
    // keeps its size.
    if (number->width() > plate->width()) number->setScale(plate->width() / number->width());
    return badge;
}

// The row callback outlives this call, so fillRow reads the copy in options_ and not the caller's
// reference.
RankList::RankList(const Options& options) : options_(options) {
    addHead();
    // The view is placed by its middle. By default that is 60 + 0 + 710 / 2 = 415, which puts its
    // top edge at 60, right under the head.
    const Point middle(0, headHeight + options.look.rowsGap + options.size.height / 2);
    add(createRowView({.width = options.size.width,
                       .height = options.size.height,
                       .rowHeight = options.look.rowHeight,
                       .rowNum = static_cast<int>(options.rowCount),
                       .isTableView = true,
                       .delayRow = options.delayRow,
                       .bottomPadding = options.look.bottomPadding,
                       .createItemFunc = {*this, [this](Group& row, int place) { fillRow(row, place); }}}),
        middle);
    if (options.rowCount == 0 && !options.emptyText.empty())
        add(newText(options.emptyText, {.size = options.look.textSize}), middle);
}

void RankList::addHead() {
    const RankLook& look = options_.look;
    const double width = options_.size.width;
    const Size bar = look.headBar.value_or(Size{width, headHeight});
    // Keeps the band's lower edge on the head line: a band 40 high has its middle at 40 and ends
    // at 60.
    const double middle = headHeight - bar.height / 2;
    if (look.hasHeadBar) add(newRect(bar, gColor::black), {0, middle})->alpha = look.headShade;
    if (look.isHeadLineOnTop)
        add(newRule(look.headLine, bar.width), {0, middle - bar.height / 2});
    else
        add(newRule(look.headLine, look.headLineWidth.value_or(width)), {0, headHeight});
    for (const RankColumn& column : options_.columns) {
        add(look.isHeadPlain ? newText(column.title, {.size = look.textSize, .color = look.headColor})
                             : newCell(column.title, look.headColor),
            {column.x, middle});
    }
}

void RankList::fillRow(Group& row, int place) const {
    const RankLook& look = options_.look;
    const std::vector<RankColumn>& columns = options_.columns;
    const Size slot(options_.size.width, look.rowHeight);
    // The row is placed by its bounds, which this makes those of its slot.
    const auto ground = row.add(newRect(slot, look.rowColor.value_or(gColor::black)));
    // A row without a colour still gets the ground, unseen, because its bounds depend on it.
    ground->alpha = look.rowColor ? 0.6 : 0;
    row.add(newRule(look.divider, look.dividerWidth.value_or(slot.width)), {0, slot.height / 2}, anchor::bottom);
    if (columns.empty()) return;

    row.add(createPlaceBadge(place, look.badge), {columns.front().x, 0});
    const RankCells cells = options_.cellsOf(place);
    // Cell 0 belongs to column 1, as the badge fills column 0. The shorter side ends the loop:
    // three columns show two cells at most, and missing cells leave their columns blank.
    for (std::size_t index = 0; index < cells.size() && index + 1 < columns.size(); ++index) {
        const RankColumn& column = columns[index + 1];
        row.add(newCell(cells[index], cells[index].color.value_or(look.colors.of(place))),
                {column.left.value_or(column.x), 0}, column.left ? anchor::left : anchor::center);
    }
}

Ref<Node> RankList::newCell(const RankCell& cell, Color color) const {
    // A picture is returned as it is, so colour, size and onTap count for text cells only.
    if (cell.picture) return cell.picture;
    const auto text = ui::newStrokeText(cell.text, {.size = cell.size.value_or(options_.look.textSize),
                                                    .color = color,
                                                    .strokeColor = gColor::black,
                                                    .offset = options_.look.isStroked ? 1. : 0.});
    if (cell.onTap) gFunc::setTap(*text, withClick(cell.onTap));
    return text;
}

std::string shownPlace(Amount place) {
    return place > 0 ? std::to_string(place) : "未上榜";
}

Ref<Group> createLabelledValue(std::string_view label, std::string_view value, Color valueColor, Color labelColor,
                               double size) {
    const auto line =
        ui::newMultiText({.texts = {{std::string(label), labelColor}, {std::string(value), valueColor}}, .size = size});
    line->setAnchor(anchor::left);
    return line;
}

}  // namespace tavorin::gUI

/*
 * Fills a row of a numbered list by first adding all its pieces in reading order and then placing
 * them side by side, as each one's position depends on the widths before it.
 */
#include "scene/map/raid/logLine.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::raid {

void fillLogLine(Group& row, const LogLine& line, Size rowSize) {
    constexpr double textSize = 22;
    layout::Nodes nodes{
        row.add(ui::newStrokeText(fmt::format("{}.", line.place),
                                  {.size = textSize, .color = line.placeColor, .strokeColor = gColor::black})),
        row.add(newText(line.nickName, {.size = textSize, .color = line.nameColor}))};
    // A player without an honour picture gets no gap, since only what was created joins `nodes`.
    if (const auto honor = playerFigure::createHonorImg(line.honorID)) nodes.push_back(row.add(honor));
    for (const auto& [words, color] : line.words)
        nodes.push_back(row.add(newText(words, {.size = textSize, .color = color})));
    // Spans the row, so that the row's anchor keeps the line at its left.
    row.add(newRect(rowSize, gColor::black), {0, rowSize.height / 2})->alpha = 0;
    // The row's x runs from its middle: a width of 690 starts the line at -335, 10 inside the left
    // edge.
    layout::rightInX(-rowSize.width / 2 + 10, nodes, 6);
    layout::setY(rowSize.height / 2, nodes);
}

}  // namespace tavorin::raid

/*
 * Summarises a picture as two tables of running totals over cells of up to 4 by 4 texels, so that
 * a question about an area needs only four entries of a table. The static makers fill the tables,
 * by formula or, in counted(), from the pixels. A query goes through cellsUnder(), which turns
 * fractions of the picture into cells, and countIn(), which takes their total out of a table.
 * shownPartOf() bisects with such counts and remembers its last answers.
 */
#include "engine/draw/pictureCells.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tavorin {
namespace {

/// The side of a cell, in texels.
constexpr int cell = 4;

}  // namespace

// One row and one column more than the cells, so that the first of each stays zero and counts from
// the picture's edge need no special case. A picture of 10 by 6 texels has 3 by 2 cells and 4 * 3
// = 12 entries.
std::size_t PictureCells::countLength() const {
    return std::size_t{1} * ((width_ + cell - 1) / cell + 1) * ((height_ + cell - 1) / cell + 1);
}

PictureCells PictureCells::opaque(int width, int height) {
    PictureCells cells(width, height);
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    cells.seeThrough_.assign(cells.countLength(), 0);
    cells.shown_.reserve(cells.countLength());
    for (int row = 0; row <= rows; ++row) {
        // With every cell counted, the total up to a corner is its row times its column: 3 across
        // and 2 down give 6.
        for (int column = 0; column <= columns; ++column) cells.shown_.push_back(std::uint32_t{1} * row * column);
    }
    return cells;
}

PictureCells PictureCells::everywhere(int width, int height) {
    PictureCells cells = opaque(width, height);
    cells.seeThrough_ = cells.shown_;
    return cells;
}

PictureCells PictureCells::counted(int width, int height, const Tint* pixels) {
    PictureCells cells(width, height);
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<std::uint8_t> kinds(std::size_t{1} * columns * rows, 0);
    constexpr std::uint8_t seeThrough = 1, shown = 2;
    // A pixel as a word: all its bits are clear where it is wholly clear, and its opacity's are all set where it is
    // opaque. The rows of a row of cells are taken together first, across the picture, and then each cell's columns:
    // every PNG is counted as it is decoded.
    const std::uint32_t opaque = std::bit_cast<std::uint32_t>(Tint{0, 0, 0, 255});
    std::vector<std::uint32_t> all(width), any(width);
    for (int row = 0; row < rows; ++row) {
        const int top = row * cell, bottom = std::min(height, top + cell);
        std::ranges::fill(all, ~std::uint32_t{0});
        std::ranges::fill(any, 0);
        for (int y = top; y < bottom; ++y) {
            const Tint* line = pixels + std::size_t{1} * y * width;
            for (int x = 0; x < width; ++x) {
                const auto word = std::bit_cast<std::uint32_t>(line[x]);
                all[x] &= word;
                any[x] |= word;
            }
        }
        for (int column = 0; column < columns; ++column) {
            std::uint32_t allOf = ~std::uint32_t{0}, anyOf = 0;
            for (int x = column * cell; x < std::min(width, (column + 1) * cell); ++x) allOf &= all[x], anyOf |= any[x];
            // A cell can be both kinds: one half-opaque pixel makes it 3, while a wholly clear
            // cell is 1 and a wholly opaque one 2.
            kinds[std::size_t{1} * row * columns + column] =
                ((allOf & opaque) != opaque ? seeThrough : 0) | (anyOf != 0 ? shown : 0);
        }
    }
    const auto sums = [&](std::uint8_t kind) {
        std::vector<std::uint32_t> counts(cells.countLength(), 0);
        const std::size_t stride = columns + 1;
        for (int row = 0; row < rows; ++row) {
            // Those up to each in its row, and those above them.
            std::uint32_t inRow = 0;
            const std::uint8_t* ofRow = &kinds[std::size_t{1} * row * columns];
            const std::uint32_t* above = &counts[row * stride];
            std::uint32_t* here = &counts[(row + 1) * stride];
            for (int column = 0; column < columns; ++column) {
                inRow += (ofRow[column] & kind) != 0;
                here[column + 1] = above[column + 1] + inRow;
            }
        }
        return counts;
    };
    cells.seeThrough_ = sums(seeThrough);
    cells.shown_ = sums(shown);
    return cells;
}

Bounds PictureCells::shownPartOf(const Bounds& area) const {
    for (const std::optional<Shown>& last : lastShown_) {
        if (last && last->area == area) return last->shown;
    }
    const Bounds shown = searchShownPartOf(area);
    // The four places are used in turn, so a fifth new area replaces the oldest. A const method
    // writes here, so calls on one object must not overlap between threads.
    lastShown_[nextShown_++ % lastShown_.size()] = Shown{area, shown};
    return shown;
}

Bounds PictureCells::searchShownPartOf(const Bounds& area) const {
    // With nothing shown to stop at, the bisection below would run the left edge almost right
    // across the area.
    if (shownWithin(area) == 0) return {};
    // Each edge moves in as far as what it leaves behind shows nothing: the clear strips along the edges only grow.
    const auto edge = [&](double from, double to, const auto& strip) {
        // Sixteen halvings place the edge to 1/65536 of the span. `from` moves only to places
        // whose strip was found clear, so returning it cuts off nothing that shows.
        for (int step = 0; step < 16; ++step) {
            const double middle = (from + to) / 2;
            (shownWithin(strip(middle)) == 0 ? from : to) = middle;
        }
        return from;
    };
    Bounds shown = area;
    shown.left = edge(area.left, area.right, [&](double x) { return Bounds{area.left, area.top, x, area.bottom}; });
    shown.right = edge(area.right, shown.left, [&](double x) { return Bounds{x, area.top, area.right, area.bottom}; });
    shown.top = edge(area.top, area.bottom, [&](double y) { return Bounds{shown.left, area.top, shown.right, y}; });
    shown.bottom =
        edge(area.bottom, shown.top, [&](double y) { return Bounds{shown.left, y, shown.right, area.bottom}; });
    return shown;
}

std::array<int, 4> PictureCells::cellsUnder(const Bounds& area) const {
    // Smooth scaling blends each pixel with its neighbours: one texel more on every side.
    const auto texel = [](double place, int size) {
        return std::clamp(static_cast<int>(std::floor(place * size)), 0, size - 1);
    };
    // In a picture 100 wide, 0.5 to 0.75 gives texels 49 to 76, so cells 12 to 19 and an end of
    // 20. A place of 1 is clamped to texel 99, which keeps the end within the table at 25.
    const int left = texel(area.left, width_) - 1, right = texel(area.right, width_) + 1;
    const int top = texel(area.top, height_) - 1, bottom = texel(area.bottom, height_) + 1;
    return {std::max(left, 0) / cell, std::max(top, 0) / cell, std::min(right, width_ - 1) / cell + 1,
            std::min(bottom, height_ - 1) / cell + 1};
}

std::uint32_t PictureCells::within(const Bounds& area, const std::vector<std::uint32_t>& counts) const {
    return countIn(cellsUnder(area), counts);
}

std::uint32_t PictureCells::countIn(const std::array<int, 4>& cells, const std::vector<std::uint32_t>& counts) const {
    const auto [first, firstRow, last, lastRow] = cells;
    const int columns = (width_ + cell - 1) / cell;
    const auto at = [&](int column, int row) { return counts[row * (columns + 1) + column]; };
    // Takes off what lies left of the area and what lies above it, then adds back the corner taken
    // off twice. With all cells counted, the one cell at 2, 2 gives 9 - 6 - 6 + 4 = 1: the
    // unsigned steps may wrap on the way, but the result is right.
    return at(last, lastRow) - at(first, lastRow) - at(last, firstRow) + at(first, firstRow);
}

bool PictureCells::isSeeThroughWithin(const Bounds& area) const {
    const auto cells = cellsUnder(area);
    const auto [first, firstRow, last, lastRow] = cells;
    return countIn(cells, seeThrough_) == static_cast<std::uint32_t>((last - first) * (lastRow - firstRow));
}

}  // namespace tavorin

/*
 * Lays a servant's books out as a scrolling grid of two columns, where a press on a cell opens the
 * dialog for its book. newBookPage sets the heading and places the cells, and newBookCell draws
 * one. The cells keep references to the training context and the book models, not copies, so both
 * must outlive the page.
 */
#include "scene/home/servant/bookPage.h"

#include <fmt/format.h>

#include "gamelib/figures/bookIcon.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/redDot.h"
#include "scene/home/servant/bookDialog.h"
#include "tools/grid.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

constexpr Size cellSize{340, 110};
constexpr double gap = 10;

Ref<Group> newBookCell(const Training& training, const BookModel& book) {
    constexpr double iconX = -105;
    constexpr double textX = -48;
    auto cell = newGroup();
    cell->name = fmt::format("book{}", book.bookID);
    cell->add(ui::newSprite9Image("assets/image/box/box35.png", cellSize, 20));
    cell->add(bookIcon::createIcon(book.bookID), {iconX, -13})->setScale(0.9);
    cell->add(bookIcon::createStar(book.star), {iconX, 33}, anchor::center)->setScale(0.8);
    // The level shown is a sum and can be higher than bookLV alone.
    const Amount level = Amount{book.bookLV} + book.getHanlinBookLV();
    cell->add(newText(fmt::format("《{}》 Lv{}", book.name, level), {.color = gColor::yellow}), {textX - 10, -20},
              anchor::left);
    cell->add(gUI::createLabelledValue(book.getSpecialtyName() + "資質：", std::to_string(book.getAttr()),
                                       gColor::orange, gColor::lightWhite, 22),
              {textX, 20});

    const auto pressed = newRoundedRect(cellSize, 8, gColor::black);
    pressed->alpha = 0.5;
    const Action open{*cell, [&training, &book] { training.screen.add(make<BookDialog>(training, book)); }};
    cell->add(ui::newButton({.image = newSensor(cellSize), .over = pressed, .onRelease = gUI::withClick(open)}));
    // A cell's origin is its centre, so the dot sits at (155, -40), 15 in from the top right
    // corner.
    gUI::setRedDot(*cell, book.getIsCanUpByExp(), Point(cellSize.width / 2 - 15, 15 - cellSize.height / 2));
    return cell;
}

}  // namespace

Ref<Node> newBookPage(const Training& training) {
    training.setPageTitle("綜合資質：", std::to_string(training.servant.getBookTotalAttr()));
    auto page = newScrollView({.size = {720, 400}});
    int index = 0;
    for (const BookModel& book : training.servant.books) {
        // The pitch is cell plus gap, 350 by 120. Two columns end at 5 + 340 + 10 + 340 = 695,
        // within the view's 720.
        const Point corner = Point(5, 0) + layout::gridOffset(index, 2, {cellSize.width + gap, cellSize.height + gap});
        page->add(newBookCell(training, book), corner, anchor::topLeft);
        ++index;
    }
    page->x = gap;  // The cells keep to the left of their view.
    return page;
}

}  // namespace tavorin::servants

/*
 * Checks how texts wrap, how pictures fill and stretch, how rows and columns are placed and how
 * colours are read. Wrapping is compared as a string built from the finished lines, placement as
 * positions and bounds, and filling and stretching as pixels of a screenshot. The pixel tests save
 * their own picture to the documents folder first, because the widgets take a file path.
 */
#include "support/widgetTest.h"
#include "tools/layout.h"

namespace tavorin {
namespace {

using Kit = WidgetTest;

// Joins lines with "/" and puts each piece in brackets, so an empty piece shows up as "[]". Lines
// are numbered from 1.
std::string linesOf(const ui::MultiTextOptions& options) {
    const auto text = ui::newMultiText(options);
    std::string lines;
    for (int line = 1; line <= text->lineNum(); ++line) {
        lines += line > 1 ? "/" : "";
        for (const auto& piece : text->lineObject(line)) lines += "[" + piece->text() + "]";
    }
    return lines;
}

TEST_F(Kit, MultiTextWrapsCharacterByCharacter) {
    // At size 20 a width of 85 holds four characters (80) and not a fifth (100). A piece that
    // begins on a full line leaves an empty piece there, and one whose third field is true moves
    // down whole instead of being split.
    const std::pair<std::vector<ui::TextPiece>, std::string> cases[] = {
        {{"一", {"二", gColor::green}, "三"}, "[一][二][三]"},
        {{"一二三四五六七八九"}, "[一二三四]/[五六七八]/[九]"},
        {{"一二三", "四五"}, "[一二三][四]/[五]"},
        {{"一二三四", "五"}, "[一二三四][]/[五]"},
        {{"一二三", {"四五", gColor::green, true}}, "[一二三]/[四五]"},
        {{"一\n\n二\n"}, "[一]/[]/[二]/[]"},
        // A closing mark that would begin a line takes the character before it down.
        {{"一二三四：五"}, "[一二三]/[四：五]"}};
    for (const auto& [pieces, lines] : cases) EXPECT_EQ(linesOf({.texts = pieces, .size = 20, .width = 85}), lines);

    const auto spaced = ui::newMultiText({.texts = {"一\n二"}, .size = 26, .yDis = 13});
    EXPECT_DOUBLE_EQ(spaced->lineObject(2)[0]->y, spaced->lineObject(2)[0]->height() + 13);
}

TEST_F(Kit, AProgressKeepsOneEndInPlace) {
    const auto progress =
        root.add(ui::newProgress({.path = newRect({200, 10}), .value = 25, .direction = 1}), {300, 0});
    // Centred on 300, the full bar spans 200 to 400. A quarter of it is 50 points, and direction 1
    // keeps the right end in place: 350 to 400.
    EXPECT_EQ(progress->contentBounds(), (Bounds{350, -5, 400, 5}));
    progress->setAnchor(anchor::left);
    EXPECT_EQ(progress->contentBounds().right, 500);

    progress->setValue(0);
    // Zero is raised to 0.01, and 150 below is held to 100. getValue gives the target at once,
    // while the picture needs the 300 ms to get there.
    EXPECT_EQ(progress->getValue(), 0.01);
    progress->transitionToValue(150, 300ms, tell("full"));
    EXPECT_EQ(progress->getValue(), 100);
    wait(300ms);
    EXPECT_EQ(progress->contentBounds().left, 300);
    EXPECT_EQ(told(), "full");
}

TEST_F(Kit, ARingFillsClockwiseFromItsLowestPoint) {
    const Path file = documents.path() / "white.png";
    Bitmap{100, 100, Bitmap::Pixels(100 * 100, Tint{255, 255, 255, 255})}.savePng(file);
    // The black backdrop makes the unfilled part dark, so the red channel tells the two apart.
    root.add(newRect(screen::size, gColor::black), screen::center);
    const auto ring = root.add(ui::newCircleProgress(file.string()), {100, 100});
    for (int quarters = 0; quarters <= 4; ++quarters) {
        ring->setValue(quarters * 25);
        const Bitmap image = screenshot();
        int quarter = 0;
        // The ring spans 50 to 150 both ways and y grows downwards, so these points run lower
        // left, upper left, upper right, lower right. Point n must be lit as soon as n quarters
        // are filled.
        for (const auto& [x, y] : {std::pair{75, 125}, {75, 75}, {125, 75}, {125, 125}}) {
            EXPECT_EQ(image.at(x, y).r > 128, ++quarter <= quarters) << "quarter " << quarter << " of " << quarters;
        }
    }
}

TEST_F(Kit, ANineSliceKeepsItsCorners) {
    const Path file = documents.path() / "corner.png";
    Bitmap corner{100, 60};
    // i % 100 is the column and i / 100 the row: a red corner of 34 by 20 on blue.
    for (int i = 0; i < 100 * 60; ++i)
        corner.pixels.push_back(i % 100 < 34 && i / 100 < 20 ? Tint{255, 0, 0, 255} : Tint{0, 0, 255, 255});
    corner.savePng(file);
    root.add(ui::newSprite9Image(file.string(), {300, 200}), {0, 0}, anchor::topLeft);
    const Bitmap image = screenshot();
    EXPECT_GT(image.at(32, 18).r, 200);
    // Stretching the whole picture threefold would carry the red to x = 102. Blue at 44 shows that
    // the corner kept its size.
    EXPECT_GT(image.at(44, 10).b, 200);
    EXPECT_GT(image.at(10, 30).b, 200);
    EXPECT_GT(image.at(298, 198).b, 200);
}

TEST_F(Kit, RowsAndColumnsCountScaledSizes) {
    const layout::Nodes pair{newRect({100, 100}), newRect({60, 200})};
    pair[0]->setScale(0.5);
    const auto places = [&] { return std::pair(pair[0]->position(), pair[1]->position()); };
    layout::centerInX(300, pair, 10);
    // Scaled widths count: 50 + 10 + 60 = 120, centred on 300, starts at 240, and the second node
    // follows at 240 + 50 + 10.
    EXPECT_EQ(places(), std::pair(Point(240, 0), Point(300, 0)));
    layout::leftInX(100, pair, 20);
    layout::centerInY(600, pair);
    // leftInX ends the row at 100: the second node starts at 100 - 60 = 40, the first at 40 - 20 -
    // 50 = -30. In y, 50 + 200 without a gap starts at 600 - 125 = 475.
    EXPECT_EQ(places(), std::pair(Point(-30, 475), Point(40, 525)));
    layout::rightInX(100, pair, 20);
    layout::bottomInY(0, pair, 5);
    EXPECT_EQ(places(), std::pair(Point(100, 0), Point(170, 55)));
    EXPECT_EQ(pair[1]->bounds(), (Bounds{170, 55, 230, 255}));
    const layout::Nodes column{newRect({100, 100}), newRect({100, 100})};
    layout::centerInY(600, column);
    // A layout in y leaves x alone, so the rects are still centred on x = 0.
    EXPECT_EQ(column[0]->bounds(), (Bounds{-50, 500, 50, 600}));
    EXPECT_EQ(column[1]->bounds(), (Bounds{-50, 600, 50, 700}));
}

TEST_F(Kit, WrittenColoursAreCutToTwoDecimalsAndThePaletteIsNot) {
    // fc is 252 / 255 = 0.988 and b2 is 178 / 255 = 0.698; both are cut, not rounded. Channels
    // missing from the text, as in "ff" below, count as 0.
    EXPECT_EQ(gColor::hex("FFfcb2"), (Color{1, 0.98, 0.69}));
    EXPECT_EQ(gColor::getColor("yellow"), (Color{1, 252 / 255.0, 178 / 255.0}));
    EXPECT_EQ(gColor::hex("ff"), (Color{1, 0, 0}));
    EXPECT_EQ(gColor::getColor("mauve"), std::nullopt);
}

}  // namespace
}  // namespace tavorin

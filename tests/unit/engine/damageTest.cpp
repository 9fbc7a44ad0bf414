/*
 * Draws small sets of squares onto a canvas, reads each canvas into `FrameParts` and hands pairs
 * of these frames to the code that finds what must be drawn again. The tests ask which rectangles
 * changed, how deep in the frame each change lies, whether drawing only those rectangles pays off,
 * and how many pieces merge into few. They check that the result covers every change and stays
 * below a limit of area or count, so the exact rectangles may vary as long as little is wasted.
 */
#include <gtest/gtest.h>

#include "engine/draw/damage.h"
#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

/// A square of 10 by 10 points, unless it is given a size, and whether it is drawn through a mask.
struct Square {
    // The upper left corner, not the centre: a square at {0, 0} with the size of the screen fills
    // it.
    Point at;
    bool isMasked = false;
    double shade = 1;
    Size size{10, 10};
};

// Later squares are drawn over earlier ones, so the order of the list is the stacking order. Each
// masked square opens and closes a mask of its own, which makes a group of one. The mask picture
// is static, so both frames of a comparison refer to the same object and it outlives them.
FrameParts partsOf(const std::vector<Square>& squares) {
    static const Picture mask{.size = {20, 20}};
    Canvas canvas;
    canvas.reset(screen::bounds);
    for (const Square& square : squares) {
        const Bounds box = Bounds::at(square.at, square.size);
        if (square.isMasked) canvas.beginMask(box, mask, Transform::of(box.centre(), 0, 1, 1));
        canvas.rectangle({}, {}, box, {}, Tint::of(Color::grey(square.shade), 1));
        if (square.isMasked) canvas.endMask();
    }
    FrameParts frame;
    frame.read(canvas);
    return frame;
}

// One rectangle alone must hold the whole area. Two rectangles that each cover half of it do not
// count, because clipping either to the area gives back less than the area.
bool covers(const std::vector<Bounds>& damage, const Bounds& area) {
    return std::ranges::any_of(damage, [&](const Bounds& each) { return each.clippedTo(area) == area; });
}

TEST(Damage, HoldsWhatChangedAndLittleElse) {
    const Square a{{0, 0}}, b{{100, 0}}, c{{200, 0}}, d{{600, 900}}, e{{40, 0}};
    struct Case {
        const char* what;
        std::vector<Square> before, after;
        std::vector<Bounds> changed;
        std::size_t rectangles;
    };
    const Bounds atA = Bounds::at({0, 0}, {10, 10}), atB = Bounds::at({100, 0}, {10, 10}),
                 atC = Bounds::at({200, 0}, {10, 10}), atD = Bounds::at({600, 900}, {10, 10}),
                 atE = Bounds::at({40, 0}, {10, 10});
    // A moved square damages both the place it left and the place it took. The two that are near
    // each other span x from 0 to 10 and from 40 to 50, and must come back as one rectangle over
    // both. For the swapped order it is enough to redraw one of the two squares that changed
    // places.
    const Case cases[] = {
        {"nothing changed", {a, b, c}, {a, b, c}, {}, 0},
        {"one recoloured", {a, b, c}, {a, {b.at, false, 0.5}, c}, {atB}, 1},
        {"one added between", {a, c}, {a, b, c}, {atB}, 1},
        {"one taken out", {a, b, c}, {a, c}, {atB}, 1},
        {"one moved far", {a, b, c}, {a, b, {d.at}}, {atC, atD}, 2},
        {"two near each other changed", {a, e, b}, {{a.at, false, 0}, {e.at, false, 0}, b}, {atA, atE}, 1},
        {"drawn in another order", {a, b, c}, {b, a, c}, {atA}, 1},
        {"masked one recoloured", {a, {b.at, true}, c}, {a, {b.at, true, 0}, c}, {atB}, 1},
        {"mask added", {a, b, c}, {a, {b.at, true}, c}, {atB}, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto damage = *damageBetween(partsOf(each.before), partsOf(each.after), screen::bounds);
        EXPECT_EQ(damage.size(), each.rectangles);
        for (const Bounds& changed : each.changed) EXPECT_TRUE(covers(damage, changed));
        double area = 0;
        for (const Bounds& rectangle : damage) area += rectangle.width() * rectangle.height();
        // A square has an area of 100, so the limit leaves room for joining near ones but not far
        // ones: a single rectangle around both places of the square that moved far would be 410 by
        // 910, or 373,100.
        EXPECT_LT(area, 6000);
    }
}

/// Squares in a group under a mask over a large area, as the items of a scrolling list under its fades.
FrameParts maskedListOf(const std::vector<Square>& squares, Point maskAt = {300, 300}) {
    static const Picture mask{.size = {20, 20}};
    Canvas canvas;
    canvas.reset(screen::bounds);
    // Scaled by 30, the 20 by 20 mask measures 600 by 600, and centred on {300, 300} it lies
    // exactly over the group.
    canvas.beginMask(Bounds::at({0, 0}, {600, 600}), mask, Transform::of(maskAt, 0, 30, 30));
    for (const Square& square : squares) {
        // Only the place and the shade of a square matter here; its own size and mask flag are not
        // read.
        canvas.rectangle({}, {}, Bounds::at(square.at, {10, 10}), {}, Tint::of(Color::grey(square.shade), 1));
    }
    canvas.endMask();
    FrameParts frame;
    frame.read(canvas);
    return frame;
}

TEST(Damage, WithinAMaskedGroupWhoseMaskStaysOnlyWhatChangedIsDamaged) {
    const Square a{{100, 100}}, b{{400, 100}}, c{{100, 400}};
    const Bounds atB = Bounds::at(b.at, {10, 10}), all = Bounds::at({0, 0}, {600, 600});
    const auto areaOf = [](const std::vector<Bounds>& damage) {
        double area = 0;
        for (const Bounds& rectangle : damage) area += rectangle.width() * rectangle.height();
        return area;
    };
    const auto recoloured =
        *damageBetween(maskedListOf({a, b, c}), maskedListOf({a, {b.at, false, 0.5}, c}), screen::bounds);
    EXPECT_TRUE(covers(recoloured, atB));
    EXPECT_LT(areaOf(recoloured), 6000);
    const auto added = *damageBetween(maskedListOf({a, c}), maskedListOf({a, b, c}), screen::bounds);
    EXPECT_TRUE(covers(added, atB));
    EXPECT_LT(areaOf(added), 6000);
    // What the mask lets through changes all over the group when the mask moves.
    const auto maskMoved = *damageBetween(maskedListOf({a, b, c}), maskedListOf({a, b, c}, {310, 300}), screen::bounds);
    // A single rectangle must hold all 600 by 600 points, although no square in the group differs
    // between the frames.
    EXPECT_TRUE(covers(maskMoved, all));
}

TEST(Damage, ManyScatteredChangesBecomeAFewRectangles) {
    std::vector<Square> before, after;
    for (int i = 0; i < 60; ++i) {
        // The remainders scatter the squares in the same way on every run: number 1 is at (173,
        // 311), number 5 at (165, 255).
        before.push_back({{(i * 173) % 700, (i * 311) % 1300}});
        after.push_back({before.back().at, false, 0.5});
    }
    const auto damage = *damageBetween(partsOf(before), partsOf(after), screen::bounds);
    EXPECT_LE(damage.size(), 16u);
    for (const Square& square : before) EXPECT_TRUE(covers(damage, Bounds::at(square.at, {10, 10})));
}

TEST(Damage, EachChangeKnowsFromWhichPlaceAPartHidesIt) {
    // A part that stays hides what changed beneath it: one taken out lies beneath the next that stays, one added is
    // in its own place, and what changed within a masked group lies where the group does.
    const Square a{{0, 0}}, b{{100, 0}}, c{{200, 0}}, d{{300, 0}};
    struct Case {
        const char* what;
        FrameParts before, after;
        std::vector<int> hiddenFrom;
    };
    // The numbers count the parts of the later frame, with a masked group as one part, and name
    // the first that may hide the change. The square added at place 1 gives 2, the part above it.
    // The one taken off the top also gives 2, the number of parts left, so nothing hides it. The
    // list is a single group at place 0, so changes within it give 1. A recoloured square makes
    // two changes, its old look and its new one.
    const Case cases[] = {
        {"recoloured", partsOf({a, b, c}), partsOf({a, {b.at, false, 0.5}, c}), {1, 2}},
        {"taken out", partsOf({a, b, c}), partsOf({a, c}), {1}},
        {"added", partsOf({a, c}), partsOf({a, b, c}), {2}},
        {"taken off the top", partsOf({a, b, c}), partsOf({a, b}), {2}},
        {"within a group", partsOf({a, {b.at, true}, c}), partsOf({a, {b.at, true, 0}, c}), {2, 2}},
        {"within a list", maskedListOf({a, b, c, d}), maskedListOf({a, {b.at, false, 0.5}, c, d}), {1, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<int> hiddenFrom;
        for (const PartChange& change : changesBetween(each.before, each.after, screen::bounds)) {
            hiddenFrom.push_back(change.hiddenFrom);
        }
        EXPECT_EQ(hiddenFrom, each.hiddenFrom);
    }
}

TEST(Damage, MostOfTheOutputIsDrawnInPartOnlyWhereThatDrawsFarFewerPixels) {
    // What changed is the upper 70 % of the output, over a sky that fills it; beneath it, layers that it leaves out.
    const Size size = screen::size;
    const Square sky{{0, 0}, false, 1, size};
    const Square below{{0, size.height * 0.7}, false, 1, {size.width, size.height * 0.3}};
    const Bounds upper{0, 0, size.width, size.height * 0.7}, lower = Bounds::at(below.at, below.size);
    struct Case {
        const char* what;
        std::vector<Square> layers;
        std::vector<Bounds> damage;
        bool isInPart;
    };
    // Counted in screens of pixels: with the sky alone, the upper part saves only 0.3 of 1, too
    // little. With three lower layers a full frame costs 1 + 3 * 0.3 = 1.9, and the upper part
    // 0.7, so drawing in part wins. Two rectangles that together fill the output save nothing.
    const Case cases[] = {
        {"less than half", {sky}, {Bounds{0, 0, size.width, size.height * 0.4}}, true},
        {"most of a frame of one layer", {sky}, {upper}, false},
        {"all of it in two rectangles", {sky, below}, {upper, lower}, false},
        {"most of it, above what lies below", {sky, below, below, below}, {upper}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(isWorthDrawingInPart(partsOf(each.layers), each.damage, screen::bounds), each.isInPart);
    }
}

TEST(Damage, PiecesOfARaggedEdgeBecomeAFewRectanglesThatWasteLittle) {
    // A band over all of the width, and beneath it columns of squares that reach down as far as each one's roof.
    std::vector<Bounds> pieces{{0, 0, 640, 320}};
    double exact = 640 * 320;
    for (int column = 0; column < 40; ++column) {
        // Column 0 has its roof at 520 and gets 13 squares, the last reaching down to 528. Column
        // 20 has its roof at 320 and gets none.
        const int roof = 320 + (column * 7 % 5) * 48 + (column < 20 ? 200 : 0);
        for (int top = 320; top < roof; top += 16) {
            pieces.push_back(Bounds::at({16.0 * column, static_cast<double>(top)}, {16, 16}));
            exact += 16 * 16;
        }
    }
    for (const std::size_t most : {1, 4, 8}) {
        SCOPED_TRACE(most);
        const auto rectangles = fewRectanglesOf(pieces, most);
        EXPECT_LE(rectangles.size(), most);
        double area = 0;
        for (const Bounds& rectangle : rectangles) area += rectangle.width() * rectangle.height();
        for (const Bounds& piece : pieces) EXPECT_TRUE(covers(rectangles, piece));
        if (most == 8) {
            // The pieces cover 332,800, so the limit is 416,000. One rectangle around them all is
            // 640 by 720, or 460,800, which is why the waste is checked only where eight are
            // allowed.
            EXPECT_LT(area, exact * 1.25);
        }
    }
    // Two squares that share a whole edge join without waste, so they become one although eight
    // would be allowed.
    EXPECT_EQ(fewRectanglesOf({{0, 0, 16, 16}, {16, 0, 32, 16}}, 8), (std::vector<Bounds>{{0, 0, 32, 16}}));
    EXPECT_TRUE(fewRectanglesOf({}, 8).empty());
}

}  // namespace
}  // namespace tavorin

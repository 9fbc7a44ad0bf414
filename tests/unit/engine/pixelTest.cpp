#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/draw/backdrop.h"
#include "engine/draw/pictures.h"
#include "gamelib/gUI/skeletalRole.h"
#include "support/engineTest.h"
#include "support/wholeFrames.h"
#include "tools/particleLoader.h"

#include <random>
#include <thread>

namespace tavorin {
namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, black{0, 0, 0};

class Pixels : public EngineTest {
protected:
    /// A square picture in two parts, `left` in the columns before `split`.
    std::string writePicture(Tint left, Tint right, int split = 50, int side = 100) {
        Bitmap bitmap{side, side};
        for (int i = 0; i < side * side; ++i) bitmap.pixels.push_back(i % side < split ? left : right);
        const Path file = documents.path() / fmt::format("{}.png", ++pictureCount_);
        bitmap.savePng(file);
        return file;
    }

    void expectColors(std::initializer_list<std::pair<Point, Color>> expected) {
        const Bitmap image = screenshot();
        for (const auto& [at, color] : expected) {
            const Tint pixel = image.at(static_cast<int>(at.x), static_cast<int>(at.y));
            const double error = std::abs(pixel.r / 255.0 - color.r) + std::abs(pixel.g / 255.0 - color.g) +
                                 std::abs(pixel.b / 255.0 - color.b);
            EXPECT_LT(error, 0.05) << fmt::format("at {} {}: {} {} {}", at.x, at.y, pixel.r, pixel.g, pixel.b);
        }
    }

    /// Frames in which a small square alone moves, each followed by time for the decoding threads to finish.
    void drawMovingFrames(int count, std::chrono::milliseconds pause) {
        if (!ticker_) ticker_ = root.add(newRect({10, 10}), {5, 5});
        for (int frame = 0; frame < count; ++frame) {
            ticker_->x += 1;
            window->present();
            std::this_thread::sleep_for(pause);
        }
    }

    Group& root = stage().root();

private:
    Ref<Node> ticker_;
    int pictureCount_ = 0;
};

TEST_F(Pixels, AMaskHidesItsBlackAndItsOutside) {
    root.add(newRect(screen::size, green), screen::center);
    const auto masked = root.add(newRect({300, 300}, red), {200, 200});
    Mask& mask = masked->setMask(writePicture({255, 255, 255, 255}, {0, 0, 0, 255}));
    expectColors({{{175, 200}, red}, {{225, 200}, green}, {{100, 200}, green}});

    mask = {.picture = mask.picture, .y = 20, .xScale = 2, .rotation = 90};
    expectColors({{{200, 130}, red}, {{200, 210}, red}, {{200, 230}, green}, {{260, 180}, green}});
}

TEST_F(Pixels, AMaskOverAllThatItMasksHidesItsBlackUnderEachPart) {
    // Its picture lies over every pixel of the group, so it is drawn straight onto it, after a part that clips more.
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect(screen::size, green), screen::center);
    std::vector<Ref<Group>> masked;
    for (const Point at : {Point{200, 200}, Point{200, 500}, Point{550, 500}}) {
        masked.push_back(root.add(newGroup(), at));
        masked.back()->add(newRect({200, 100}, red));
        masked.back()->add(newContainer({20, 20}))->add(newRect({20, 20}, red));
        Mask& mask = masked.back()->setMask(leftHalf);
        mask.xScale = 3, mask.yScale = 1.5;
    }
    const auto expectMasked = [&] {
        for (const Ref<Group>& group : masked) {
            const Point at = group->position();
            expectColors({{at - Point{50, 0}, red},
                          {at - Point{5, 0}, red},
                          {at + Point{5, 0}, green},
                          {at + Point{50, 0}, green}});
        }
    };
    // Apart from each other, they are drawn together; where one moves, it is drawn alone.
    expectMasked();
    masked.front()->y = 300;
    expectMasked();
}

TEST_F(Pixels, AMaskedGroupsFirstPictureShowsBlendedAndLeavesNothingOfTheLastFrame) {
    // Laid upright on whole pixels, it is drawn without blending as its layer is cleared: half clear, it must still
    // show blended, and where it moved from, its layer must be clear.
    const std::string halfRed = writePicture({255, 0, 0, 128}, {255, 0, 0, 128});
    root.add(newRect(screen::size, green), screen::center);
    const auto masked = root.add(newGroup(), {375, 600});
    const auto first = masked->add(newImage(halfRed));
    // A bar beneath it that has its layer reach over where it moves.
    masked->add(newRect({300, 10}, red), {0, 100});
    Mask& mask = masked->setMask(writePicture({255, 255, 255, 255}, {255, 255, 255, 255}));
    mask.xScale = mask.yScale = 4;
    const Color blended{0.5, 0.5, 0};
    for (const double x : {0.0, 30.0, -20.0}) {
        first->x = x;
        expectColors({{{375 + x - 45, 600}, blended},
                      {{375 + x + 45, 600}, blended},
                      {{375 + x - 55, 600}, green},
                      {{375 + x + 55, 600}, green},
                      {{375, 700}, red}});
    }
}

TEST_F(Pixels, AGroupUnderAnUprightMaskShowsEveryPixelWhoseCentreTheMaskCoversAndNoOther) {
    const std::string white = writePicture({255, 255, 255, 255}, {255, 255, 255, 255});
    root.add(newRect(screen::size, green), screen::center);
    const auto masked = root.add(newGroup(), {200, 200});
    masked->add(newRect({300, 200}, red));
    Mask& mask = masked->setMask(white);
    // At 0.9517 across, its corners' sums round in floats: upright all the same, it must still be taken as upright.
    for (const auto& [at, xScale] : {std::pair{Point{0.3, 0.7}, 0.8}, std::pair{Point{-40.6, 12.2}, 1.35},
                                     std::pair{Point{7.1735, 0.7}, 0.9517}}) {
        mask = {.picture = mask.picture, .x = at.x, .y = at.y, .xScale = xScale};
        const Bounds box = Bounds::around(Point{200, 200} + at, {100 * xScale, 100});
        // The pixels just inside each edge of the mask, and those just outside.
        const double left = std::ceil(box.left - 0.5), right = std::ceil(box.right - 0.5) - 1;
        const double top = std::ceil(box.top - 0.5), bottom = std::ceil(box.bottom - 0.5) - 1;
        const double middleX = std::round(box.centre().x), middleY = std::round(box.centre().y);
        expectColors({{{left, middleY}, red},
                      {{left - 1, middleY}, green},
                      {{right, middleY}, red},
                      {{right + 1, middleY}, green},
                      {{middleX, top}, red},
                      {{middleX, top - 1}, green},
                      {{middleX, bottom}, red},
                      {{middleX, bottom + 1}, green}});
        // Turned by a hair, it is no longer upright and takes a layer of its own, which must show the same.
        const Bitmap upright = screenshot();
        mask.rotation = 1e-7;
        EXPECT_EQ(upright.pixels, screenshot().pixels) << at.x << " " << at.y;
    }
}

TEST_F(Pixels, MaskedObjectsInTheSamePlaceAreAllDrawn) {
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect({100, 40}, green), {200, 200})->setMask(leftHalf).x = 20;
    root.add(newRect({100, 40}, red), {200, 200})->setMask(leftHalf);
    expectColors({{{185, 200}, red}, {{210, 200}, green}});
}

TEST_F(Pixels, MaskedObjectsApartAreMaskedAndDrawnInTheirTurn) {
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect(screen::size, green), screen::center);
    for (const double x : {150, 350}) root.add(newRect({100, 100}, red), {x, 200})->setMask(leftHalf);
    // Over the first, under the third, which the last overlaps.
    root.add(newRect({30, 30}, black), {135, 200});
    root.add(newRect({30, 30}, black), {530, 200});
    for (const double x : {550, 570}) root.add(newRect({100, 100}, red), {x, 200})->setMask(leftHalf);
    expectColors({{{110, 200}, red},
                  {{135, 200}, black},
                  {{175, 200}, green},
                  {{325, 200}, red},
                  {{375, 200}, green},
                  {{510, 200}, red},
                  {{530, 200}, red},
                  {{560, 200}, red},
                  {{590, 200}, green}});
}

TEST_F(Pixels, MaskedObjectsScrolledOutOfTheirListLeaveWhatFollowsThemDrawn) {
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect(screen::size, green), screen::center);
    // A row far below the list that holds it, masked, with a masked bar within it.
    const auto row = root.add(newContainer({200, 100}), {200, 200})->add(newGroup(), {0, 400});
    row->add(newRect({100, 40}, red));
    row->add(newRect({100, 40}, red))->setMask(leftHalf);
    row->setMask(leftHalf);
    root.add(newRect({100, 40}, red), {500, 200})->setMask(leftHalf);
    root.add(newRect({40, 40}, black), {500, 400});
    expectColors({{{200, 200}, green}, {{480, 200}, red}, {{520, 200}, green}, {{500, 400}, black}});
}

TEST_F(Pixels, NestedContainersClip) {
    const auto outer = root.add(newContainer({200, 200}), {100, 100});
    outer->add(newContainer({200, 200}), {100, 0})->add(newRect({1000, 1000}, red));
    expectColors({{{100, 100}, red}, {{199, 199}, red}, {{99, 100}, black}, {{200, 100}, black}, {{150, 200}, black}});
}

TEST_F(Pixels, BlendModesAndFilters) {
    root.add(newRect({600, 100}, Color::grey(0.5)), {300, 50});
    double x = 50;
    for (const Blend blend : {Blend::normal, Blend::add, Blend::multiply, Blend::screen}) {
        root.add(newRect({100, 100}, {0.5, 0, 0}), {std::exchange(x, x + 100), 50})->blend = blend;
    }
    const std::string halves = writePicture({255, 0, 0, 255}, {0, 255, 0, 255});
    root.add(newImage(halves), {50, 250})->setGray();
    root.add(newImage(halves), {250, 250})->setBlur(20, 1);
    root.add(newImage(halves), {450, 250})->alpha = 0.5;
    root.add(newRect({100, 200}), {650, 300})->setGradient({red, green});
    root.add(newCircle(50, red), {50, 450});
    expectColors({{{50, 50}, {0.5, 0, 0}},
                  {{150, 50}, {1, 0.5, 0.5}},
                  {{250, 50}, {0.25, 0, 0}},
                  {{350, 50}, {0.75, 0.5, 0.5}},
                  {{20, 250}, Color::grey(0.3)},
                  {{249, 250}, {0.52, 0.48, 0}},
                  {{420, 250}, {0.5, 0, 0}},
                  {{650, 300}, {0.5, 0.5, 0}},
                  {{50, 410}, red},
                  {{8, 408}, black}});
}

TEST_F(Pixels, TextWrapsAndIsDrawnInsideItsBox) {
    const auto text = root.add(newText("一一一", {.size = 100, .color = red, .width = 250, .align = Align::right}), {},
                               anchor::topLeft);
    root.add(newText("Quick jay \xff 沈硯之，正七品 12.48萬", {.size = 26}), {20, 400}, anchor::left);
    EXPECT_EQ(text->size(), Size(250, 250));
    // A closing mark never opens a line: it takes the character before it along.
    const auto phrase = newText("一二，三。", {.size = 100, .width = 250});
    EXPECT_EQ(phrase->placeOf(1), Point(0, 100 * Fonts::lineHeight));
    EXPECT_EQ(phrase->placeOf(3), Point(0, 200 * Fonts::lineHeight));
    shot("text");
    expectColors({{{100, 61}, red}, {{200, 61}, red}, {{200, 186}, red}, {{100, 186}, black}, {{100, 20}, black}});
    log.take();
}

TEST_F(Pixels, GlyphsNewToAFrameShowWithThoseBeforeThem) {
    // Each size is a glyph of its own, in the place on the page after the one before it; a frame brings two.
    double top = 0;
    std::vector<std::pair<Point, Color>> strokes;
    for (const double size : {100, 80, 60, 90}) {
        for (const double left : {0.0, 2 * size}) {
            root.add(newText("一", {.size = size + left / size, .color = red}), {left, top}, anchor::topLeft);
            strokes.push_back({{left + size / 2, top + size * 0.61}, red});
            strokes.push_back({{left + size / 2, top + size * 0.3}, black});
        }
        top += size * 1.5;
        for (const auto& [at, color] : strokes) expectColors({{at, color}});
    }
}

TEST_F(Pixels, AStillStageIsNotDrawnAgainAndBadPicturesLeaveAGap) {
    const std::string picture = writePicture({}, {});
    files::replace(picture, files::read(picture)->substr(0, 60));
    root.add(newImage(picture));
    root.add(newImage("missing.png"));
    const auto box = root.add(newRect({10, 10}));
    screenshot();
    EXPECT_EQ(log.take().size(), 2u);

    EXPECT_TRUE(window->present());
    EXPECT_FALSE(window->present());
    box->x = 1;
    EXPECT_TRUE(window->present());
}

TEST_F(Pixels, APartOfAPictureShowsItsPixelsOnly) {
    const Picture& whole = pictures().get(writePicture({255, 0, 0, 255}, {0, 255, 0, 255}));
    const Picture& part = pictures().part(whole, {50, 0, 60, 100});
    EXPECT_EQ(&pictures().part(whole, {50, 0, 60, 100}), &part);
    EXPECT_EQ(part.size, Size(10, 100));
    EXPECT_EQ(part.path, whole.path);
    // Stretched, so that the red beside it would be smoothed into its edge if it were drawn from the whole picture.
    root.add(make<Image>(Frame::whole(part)), {200, 200})->setScale(10);
    expectColors({{{145, 200}, black}, {{151, 200}, green}, {{249, 200}, green}, {{255, 200}, black}});
}

TEST_F(Pixels, APictureLaidTexelForTexelShowsItsTexelsAndStretchedOrShiftedIsSmoothed) {
    // Red and green halves, and blue and white ones, each laid texel for texel and stretched, in turns, so that how one
    // is sampled never passes to the next drawn, nor to the other picture.
    const std::string redGreen = writePicture({255, 0, 0, 255}, {0, 255, 0, 255});
    const std::string blueWhite = writePicture({0, 0, 255, 255}, {255, 255, 255, 255});
    root.add(newImage(redGreen), {100, 100});
    root.add(newImage(blueWhite), {400, 400})->setScale(4);
    root.add(newImage(redGreen), {400, 850})->setScale(4);
    root.add(newImage(blueWhite), {100, 1000});
    root.add(newImage(redGreen), {650.5, 1200});
    const Bitmap image = screenshot();
    // Laid texel for texel, the pixels on both sides of the split are the halves' own.
    EXPECT_EQ(image.at(99, 100), (Tint{255, 0, 0, 255}));
    EXPECT_EQ(image.at(100, 100), (Tint{0, 255, 0, 255}));
    EXPECT_EQ(image.at(99, 1000), (Tint{0, 0, 255, 255}));
    EXPECT_EQ(image.at(100, 1000), (Tint{255, 255, 255, 255}));
    // Stretched, or half a pixel off, the split is smoothed.
    const auto isBetween = [](std::uint8_t value) { return value > 40 && value < 215; };
    EXPECT_TRUE(isBetween(image.at(400, 400).r) && image.at(400, 400).b == 255);
    EXPECT_TRUE(isBetween(image.at(400, 850).r) && isBetween(image.at(400, 850).g));
    EXPECT_TRUE(isBetween(image.at(650, 1200).r) && isBetween(image.at(650, 1200).g));
}

TEST_F(Pixels, APictureLaidTexelForTexelShowsEachOfItsTexels) {
    // Texels of all colours side by side, whole and a part: smoothing at their centres gives each texel, as sampling
    // the nearest does.
    Bitmap noise{64, 64};
    std::mt19937 random(5);
    for (int i = 0; i < 64 * 64; ++i) {
        const auto bits = random();
        noise.pixels.push_back({std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), 255});
    }
    const std::string file = documents.path() / "noise.png";
    noise.savePng(file);
    root.add(newImage(file), {300, 300});
    const Picture& part = pictures().part(pictures().get(file), {16, 8, 48, 40});
    root.add(make<Image>(Frame::whole(part)), {500, 600});
    const Bitmap image = screenshot();
    int wrong = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) wrong += image.at(268 + x, 268 + y) != noise.at(x, y);
    }
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) wrong += image.at(484 + x, 584 + y) != noise.at(16 + x, 8 + y);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Pixels, APreloadedPictureIsDrawnWholeWhileItsBandsGoUpAndAfter) {
    // Four frames' worth of rows, red above and green below.
    Bitmap tall{256, 4096};
    for (int y = 0; y < tall.height; ++y)
        tall.pixels.insert(tall.pixels.end(), tall.width, y < 2048 ? Tint{255, 0, 0, 255} : Tint{0, 255, 0, 255});
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    for (const int frames : {3, 8}) {
        const std::string path = documents.path() / fmt::format("tall{}.png", frames);
        tall.savePng(path);
        pictures().preload(path);
        drawMovingFrames(frames, 20ms);
        const auto image = root.add(newImage(path), screen::center);
        image->setScale(0.25);
        expectColors({{screen::center - Point(0, 400), red}, {screen::center + Point(0, 400), green}});
        image->remove();
    }
}

/// Each of them a fifth of the textures' budget or more: four fit in it, a fifth does not.
constexpr int largeSide = 2048;

TEST_F(Pixels, APictureDecodedAheadOutlastsPinnedPicturesDrawnLongBefore) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    for (int each = 0; each < 4; ++each) {
        const std::string path = writePicture({0, 0, 255, 255}, {0, 0, 255, 255}, 0, largeSide);
        pictures().pin(path);
        const auto image = root.add(newImage(path), screen::center);
        window->present();
        image->remove();
    }
    const std::string ahead = writePicture({255, 0, 0, 255}, {0, 255, 0, 255}, largeSide / 2, largeSide);
    pictures().decodeAhead(ahead);
    drawMovingFrames(30, 10ms);
    // Its texture is drawn as it was made ahead: the file is not read again.
    files::replace(ahead, "");
    const auto image = root.add(newImage(ahead), screen::center);
    image->setScale(0.25);
    expectColors({{screen::center - Point(100, 0), red}, {screen::center + Point(100, 0), green}});
}

TEST_F(Pixels, PicturesOfOneSizeShowTheirOwnPixelsWhileTheBudgetPassesTheirTexturesOn) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const std::pair<Tint, Color> colors[] = {{{255, 0, 0, 255}, red},
                                             {{0, 255, 0, 255}, green},
                                             {{0, 0, 255, 255}, {0, 0, 1}},
                                             {{255, 255, 0, 255}, {1, 1, 0}},
                                             {{0, 255, 255, 255}, {0, 1, 1}}};
    std::vector<std::string> paths;
    for (const auto& [tint, color] : colors) paths.push_back(writePicture(tint, tint, 0, largeSide));
    // The fifth takes the texture of the first, which is drawn again after it, from its file.
    for (const int each : {0, 1, 2, 3, 4, 0, 4}) {
        const auto image = root.add(newImage(paths[each]), screen::center);
        image->setScale(0.25);
        expectColors({{screen::center, colors[each].second}});
        image->remove();
    }
}

TEST_F(Pixels, OfPicturesLastDrawnTogetherTheOneThatMakesUpTheExcessGoes) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const auto draw = [&](std::initializer_list<std::string> paths) {
        std::vector<Ref<Node>> images;
        for (const std::string& path : paths) images.push_back(root.add(newImage(path), screen::center));
        window->present();
        for (const auto& image : images) image->remove();
    };
    const std::string large = writePicture({255, 0, 0, 255}, {255, 0, 0, 255}, 0, largeSide);
    draw({large, writePicture({}, {}, 0, 640)});
    for (int each = 0; each < 3; ++each) draw({writePicture({}, {}, 0, largeSide)});
    // Over the budget by less than the small one, which goes, and the large one stays.
    draw({writePicture({}, {}, 0, 1400)});
    files::replace(large, "");
    const auto image = root.add(newImage(large), screen::center);
    image->setScale(0.25);
    expectColors({{screen::center, red}});
}

TEST_F(Pixels, APictureInViewKeepsItsTextureWhileOthersPassTheBudgetAwayFromIt) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const std::string inView = writePicture({255, 0, 0, 255}, {255, 0, 0, 255}, 0, largeSide);
    // Drawn small, it is never asked what it shows.
    const auto image = root.add(newImage(inView), {200, 300});
    image->setScale(0.02);
    // Past the first frames, which are drawn whole. Its texture is up: the file is not read again while it is kept.
    drawMovingFrames(40, 0ms);
    files::replace(inView, "");
    // Four more pass the budget, each drawn where nothing changes over the one in view.
    for (int each = 0; each < 4; ++each) {
        const std::string path = writePicture({0, 255, 0, 255}, {0, 255, 0, 255}, 0, largeSide);
        const auto other = root.add(newImage(path), {500, 900});
        other->setScale(0.05);
        window->present();
        other->remove();
        window->present();
    }
    image->x += 1;
    expectColors({{{201, 300}, red}});
}

TEST_F(Pixels, PicturesAskedForAheadTakeTheRoomOfTexturesUndrawnAsSoonAsTheyAreAsked) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    // Three of them fit in the budget with room for a fourth; two more asked for ahead leave room for two alone.
    std::vector<std::string> drawn;
    for (const Tint tint : {Tint{255, 0, 0, 255}, Tint{0, 255, 0, 255}, Tint{0, 0, 255, 255}}) {
        drawn.push_back(writePicture(tint, tint, 0, largeSide));
        const auto image = root.add(newImage(drawn.back()), screen::center);
        window->present();
        image->remove();
    }
    for (int each = 0; each < 2; ++each) pictures().decodeAhead(writePicture({}, {}, 0, largeSide));
    drawMovingFrames(1, 0ms);
    // The first drawn has gone, and is read again; the last is drawn as it was.
    for (const std::string& path : drawn) files::replace(path, "");
    root.add(newImage(drawn.front()), {200, 300})->setScale(0.05);
    root.add(newImage(drawn.back()), {500, 300})->setScale(0.05);
    expectColors({{{200, 300}, black}, {{500, 300}, {0, 0, 1}}});
    log.take();
}

TEST_F(Pixels, APictureAskedForAheadThatFailsToDecodeTakesNoRoom) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    // Its header tells its size; its pixels are cut off.
    const std::string broken = writePicture({}, {}, 0, largeSide);
    files::replace(broken, files::read(broken)->substr(0, 60));
    pictures().decodeAhead(broken);
    drawMovingFrames(10, 10ms);
    // Four fit in the budget.
    std::vector<std::string> drawn;
    for (int each = 0; each < 4; ++each) {
        drawn.push_back(writePicture({255, 0, 0, 255}, {255, 0, 0, 255}, 0, largeSide));
        const auto image = root.add(newImage(drawn.back()), screen::center);
        window->present();
        image->remove();
    }
    files::replace(drawn.front(), "");
    root.add(newImage(drawn.front()), {200, 300})->setScale(0.05);
    expectColors({{{200, 300}, red}});
    log.take();
}

TEST_F(Pixels, AWidePictureDrawnWhileItGoesUpInPartsEqualsItUploadedWhole) {
    // Many tiles across and a few down, no two neighbouring texels alike.
    Bitmap wide{3000, 600};
    for (int y = 0; y < wide.height; ++y) {
        for (int x = 0; x < wide.width; ++x) {
            wide.pixels.push_back({static_cast<std::uint8_t>(x * 7 ^ y * 3), static_cast<std::uint8_t>(x * 13 + y),
                                   static_cast<std::uint8_t>((x ^ y) * 5), 255});
        }
    }
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    Window whole(Window::Kind::offscreen, "whole");
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    constexpr double scale = 1.25;
    const auto expectAsWhole = [&](int frame) {
        const Bitmap drawn = window->screenshot();
        whole.redrawAll();
        const Bitmap expected = whole.screenshot();
        const auto wrong = std::ranges::mismatch(drawn.pixels, expected.pixels).in1 - drawn.pixels.begin();
        ASSERT_EQ(wrong, std::ssize(drawn.pixels))
            << fmt::format("frame {} differs first at {} {}", frame, wrong % drawn.width, wrong / drawn.width);
    };
    // Each picture is drawn whole once in a window of its own, where it is all up from then on. In the other it is
    // decoded ahead, and is a texture with its first band up when it is first drawn.
    const auto newWide = [&](int number) {
        const std::string path = documents.path() / fmt::format("wide{}.png", number);
        wide.savePng(path);
        const auto image = root.add(newImage(path), screen::center);
        image->setScale(screen::width / 3000.0);
        whole.screenshot();
        image->isVisible = false;
        pictures().decodeAhead(path);
        window->screenshot();
        std::this_thread::sleep_for(50ms);
        window->screenshot();
        image->isVisible = true;
        image->setScale(scale);
        image->y = 300;
        return image;
    };
    // Scrolled by fractions of a pixel, turned a little now and then, and once scaled down to show it all.
    const auto scrolled = newWide(0);
    for (int frame = 0; frame < 14; ++frame) {
        scrolled->x = screen::width + 1500 - frame * 211.37;
        scrolled->rotation = frame % 4 == 1 ? 2 : 0;
        scrolled->setScale(frame == 9 ? 0.2 : scale);
        expectAsWhole(frame);
    }
    scrolled->remove();
    // In its first frame, the screen's edge blends a texel with a little of the next one, just past a multiple of 128:
    // wherever the parts that go up are cut, it is up too.
    for (const int texel : {128, 256, 512, 768}) {
        const auto image = newWide(texel);
        image->x = screen::width - 0.5 - (texel - 0.45) * scale + 1500 * scale;
        expectAsWhole(texel);
        image->remove();
    }
}

TEST_F(Pixels, FramesDrawnWhereTheyChangedEqualWholeFrames) {
    const std::string halves = writePicture({255, 0, 0, 255}, {0, 255, 0, 255});
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    std::vector<Ref<Image>> still;
    still.reserve(6);
    for (int i = 0; i < 6; ++i) still.push_back(root.add(newImage(halves), {60.0 + i * 90, 700}));
    for (int i = 0; i < 6; ++i) still[i]->rotation = i * 15;
    const auto mover = root.add(newImage(halves), {100, 100});
    const auto masked = root.add(newRect({300, 300}, red), {400, 400});
    Mask& mask = masked->setMask(leftHalf);
    const auto maskedText = root.add(newText("遮住的字", {.size = 50, .color = green}), {400, 400});
    maskedText->setMask(leftHalf);
    const auto box = root.add(newContainer({200, 200}), {500, 900});
    const auto inside = box->add(newImage(halves), {100, 100});
    const auto counter = root.add(newText("0", {.size = 40}), {100, 1200});
    std::vector<Ref<Shape>> blended;
    for (const Blend blend : {Blend::add, Blend::multiply, Blend::screen}) {
        const auto shape = root.add(newCircle(60, {0.6, 0.3, 0.1}), {300, 600 + 50.0 * blended.size()});
        shape->blend = blend;
        blended.push_back(shape);
    }
    // Masked groups apart from each other, which are drawn together.
    std::vector<Ref<Shape>> bars;
    for (int i = 0; i < 3; ++i) {
        bars.push_back(root.add(newRect({120, 30}, green), {100.0 + i * 200, 250}));
        bars.back()->setMask(leftHalf).x = -10.0 * i;
    }
    // A mask over all of its group, drawn straight onto it: where something moves beneath its clear half, the group
    // stays hidden.
    const auto underClear = root.add(newRect({20, 20}, green), {610, 1230});
    const auto covered = root.add(newGroup(), {560, 1230});
    covered->add(newRect({200, 100}, red));
    Mask& cover = covered->setMask(leftHalf);
    cover.xScale = cover.yScale = 3;
    // Groups whose masks stay as they are while what they hold changes, as a glow within a scrolling list: one whose
    // mask lies over all of it, with a masked group within, and one whose mask does not.
    const auto glowing = covered->add(newRect({30, 30}, green), {-60, 0});
    const auto within = covered->add(newRect({40, 40}, {0, 0, 1}), {60, 20});
    within->setMask(leftHalf);
    const auto list = root.add(newGroup(), {300, 160});
    list->add(newRect({240, 60}, Color::grey(0.8)));
    const auto item = list->add(newRect({24, 24}, red), {-40, 0});
    list->setMask(leftHalf).x = 30;
    // A card laid texel for texel under one that breathes over it, in a group whose mask lies over all of it, as the
    // day that a sign-in list offers.
    const auto days = root.add(newGroup(), {400, 1050});
    days->add(newImage(halves));
    const auto today = days->add(newImage(writePicture({0, 0, 255, 255}, {255, 255, 0, 255})));
    Mask& daysMask = days->setMask(leftHalf);
    daysMask.xScale = daysMask.yScale = 3;
    const auto gradient = root.add(newRect({100, 300}), {650, 300});
    gradient->setGradient({red, green});
    stage().add(gUI::newSkeletalRole({.skeletonName = "fire", .x = 200, .y = 1000, .scale = 0.5}));
    root.add(particleLoader::newEmitter("assets/particle/1.json"), {600, 1100});
    // Pictures over what moves: opaque, opaque on one half only, faded, and turned a little.
    std::vector<Ref<Shape>> hidden;
    for (const Point at : {Point{80, 400}, Point{650, 560}, Point{140, 1200}, Point{500, 950}}) {
        hidden.push_back(root.add(newRect({16, 16}, green), at));
    }
    // And one that is only partly hidden, at the edge of the first picture.
    hidden.push_back(root.add(newRect({16, 16}, green), {130, 420}));
    root.add(newImage(halves), {80, 400});
    root.add(newImage(writePicture({255, 0, 0, 255}, {})), {650, 560});
    root.add(newImage(halves), {140, 1200})->alpha = 0.9;
    const auto turned = root.add(newImage(halves), {500, 950});
    turned->setScale(2.5);
    turned->rotation = 3;

    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const auto step = [&](int frame) {
        wait(30ms);
        mover->x += 11;
        mover->rotation += 7;
        mask.x = 40 * std::sin(frame / 3.0);
        masked->y = 400 + frame;
        maskedText->x = 400 - frame * 2;
        inside->y -= 6;
        counter->setText(std::to_string(frame * 37));
        for (std::size_t i = 0; i < blended.size(); ++i) blended[i]->x = 300 + 20 * std::cos(frame + i);
        gradient->alpha = 1 - frame / 60.0;
        bars[frame % 3]->y = 250 + frame % 5;
        if (frame % 4 == 0) bars[1]->mask()->x = frame % 8 ? 5 : -5;
        if (frame % 7 == 3) mover->isVisible = !mover->isVisible;
        if (frame % 5 == 0) (frame % 10 ? blended.front() : blended.back())->toFront();
        if (frame % 6 == 1) still[2]->isVisible = !still[2]->isVisible;
        if (frame % 8 == 5) still[frame % 3]->toFront();
        if (frame == 30) box->remove();
        underClear->y = 1220 + frame % 3 * 10;
        glowing->alpha = 0.5 + 0.5 * std::sin(frame / 2.0);
        within->x = 60 + frame % 4 * 3;
        item->alpha = frame % 3 == 0 ? 0.3 : 1;
        item->x = -40 + frame % 5 * 7;
        today->alpha = 0.6 + 0.4 * std::cos(frame / 4.0);
        for (const auto& shape : hidden) shape->x += frame % 16 < 8 ? 8 : -8;
    };
    // Straight in the window, then through a kept copy of the last frame.
    expectLikeWholeFrames(*window, 48, step);
    expectLikeWholeFrames(
        *window, 24, [&](int frame) { step(48 + frame); }, true);
    log.take();
}

TEST_F(Pixels, LayersOverWhatMovesAreLeftAlikeHoweverTheyAreDrawn) {
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    // Clear on the left, a faint blue on the right: each sprite moves from under the one to under the other. An opaque
    // layer hides what moves beneath it only where it is drawn as it is, upright, in the normal blend and unmasked.
    const std::string holed = writePicture({}, {0, 0, 120, 120});
    const std::string opaque = writePicture({200, 40, 40, 255}, {40, 40, 200, 255});
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    struct Layer {
        Blend blend;
        double alpha, rotation;
        bool isMasked, isOpaque;
    };
    const Layer layers[] = {{Blend::normal, 1, 0, false, false}, {Blend::add, 1, 0, false, false},
                            {Blend::screen, 0.5, 0, false, false}, {Blend::multiply, 1, 0, false, false},
                            {Blend::normal, 1, 0, true, false},    {Blend::normal, 0.7, 20, false, false},
                            {Blend::normal, 1, 0, true, true},     {Blend::normal, 0.7, 0, false, true},
                            {Blend::add, 1, 0, false, true},       {Blend::normal, 1, 8, false, true}};
    std::vector<Ref<Shape>> sprites;
    for (std::size_t i = 0; i < std::size(layers); ++i) {
        const double y = 70 + 125.0 * i;
        sprites.push_back(root.add(newRect({30, 30}, {0.9, 0.6, 0.1}), {150, y}));
        const auto layer = root.add(newImage(layers[i].isOpaque ? opaque : holed), {375, y});
        layer->xScale = 6;
        layer->blend = layers[i].blend;
        layer->alpha = layers[i].alpha;
        layer->rotation = layers[i].rotation;
        if (layers[i].isMasked) layer->setMask(leftHalf).x = 100;
    }
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    expectLikeWholeFrames(*window, 30, [&](int frame) {
        wait(30ms);
        for (const auto& sprite : sprites) sprite->x = 150 + 17.0 * frame;
    });
    log.take();
}

TEST_F(Pixels, AClearAreaWithinATexelOfWhatMovesIsDrawn) {
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    // Clear up to a cell's edge, then opaque red, each texel six pixels wide: smoothing carries the red half a texel
    // into the clear part, where a sprite that moves towards it changes rectangles that end close to the red.
    const auto sprite = root.add(newRect({10, 200}, green), {260, 600});
    root.add(newImage(writePicture({}, {255, 0, 0, 255}, 48)), {300, 600})->setScale(6);
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    expectLikeWholeFrames(*window, 40, [&](int frame) {
        wait(30ms);
        sprite->x = 260 + 0.75 * frame;
    });
    log.take();
}

TEST_F(Pixels, APictureClearAroundWhatItShowsIsDrawnOnlyThereAsInWholeFrames) {
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    // Clear but for a faint red block off its middle. Sprites beneath, large enough for their rectangles to be asked
    // where the picture shows, cross its clear parts into the block and out on the far sides, so that each rectangle
    // holds some of both: the picture magnified, shrunk and at a fraction of a pixel.
    constexpr int side = 240;
    Bitmap bitmap{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bitmap.pixels.push_back(x >= 97 && x < 149 && y >= 71 && y < 161 ? Tint{200, 0, 0, 160} : Tint{});
        }
    }
    const Path file = documents.path() / "block.png";
    bitmap.savePng(file);
    const std::pair<Point, double> placed[] = {{{200.25, 300.5}, 1.6}, {{560.5, 900.75}, 2.3}, {{560, 300}, 0.7}};
    std::vector<Ref<Shape>> sprites;
    for (const auto& [at, scale] : placed) {
        sprites.push_back(root.add(newRect({80, 70}, green), at));
        root.add(newImage(file.string()), at)->setScale(scale);
    }
    // One whose block the container it lies in cuts across, under a sprite outside it: drawn within both.
    const Point corner{125, 825};
    sprites.push_back(root.add(newRect({80, 70}, green), corner));
    root.add(newContainer({60, 100}), corner + Point(75, 75))->add(newImage(file.string()), {})->setScale(1.5);
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    expectLikeWholeFrames(*window, 40, [&](int frame) {
        wait(30ms);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const auto& [at, scale] = i < std::size(placed) ? placed[i] : std::pair{corner, 1.5};
            sprites[i]->x = at.x + side * scale * (0.015 * frame - 0.3);
            sprites[i]->y = at.y + side * scale * (0.013 * frame - 0.26);
        }
    });
    log.take();
}

TEST_F(Pixels, ABreathingFigureAndFacesRingedApartAreDrawnAsWholeFrames) {
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    // A figure clear but for a band in its middle, which breathes over sprites that move beneath its clear margins,
    // one of them within a texel of the band, and one flipped and turned.
    Bitmap framed{100, 100};
    for (int i = 0; i < 100 * 100; ++i) {
        const int x = i % 100, y = i / 100;
        framed.pixels.push_back(x >= 30 && x < 62 && y >= 10 && y < 90 ? Tint{200, 40, 40, 255} : Tint{});
    }
    const Path figurePicture = documents.path() / "framed.png";
    framed.savePng(figurePicture);
    std::vector<Ref<Shape>> underMargins;
    for (const Point at : {Point{150, 300}, Point{286, 300}, Point{250, 160}, Point{520, 700}}) {
        underMargins.push_back(root.add(newRect({12, 12}, green), at));
    }
    const auto figure = root.add(newImage(figurePicture.string()), {250, 300});
    const auto flipped = root.add(newImage(figurePicture.string()), {520, 700});
    flipped->xScale = -2.5;
    flipped->yScale = 2.5;
    const auto turned = root.add(newImage(figurePicture.string()), {250, 1000});
    turned->rotation = 30;
    // Faces in rings apart from each other, each masked as a guest's is, and two rings that overlap.
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    std::vector<Ref<Shape>> faces;
    for (const Point at : {Point{100, 600}, Point{650, 600}, Point{100, 850}, Point{650, 850}, Point{400, 1200},
                           Point{600, 1100}, Point{630, 1120}}) {
        root.add(newCircle(44, {0.9, 0.8, 0.2}), at);
        faces.push_back(root.add(newRect({70, 70}, {0.2, 0.4, 0.9}), at));
        faces.back()->setMask(leftHalf).rotation = 45;
    }
    // Two long strips that cross change two rectangles that overlap, over a masked group and a group with a masked
    // group within it, which is drawn on its own, both where they cross.
    const auto across = root.add(newRect({400, 8}, red), {400, 470});
    const auto down = root.add(newRect({8, 400}, red), {400, 470});
    const auto under = root.add(newRect({60, 60}, green), {400, 470});
    under->setMask(leftHalf).rotation = 45;
    const auto nested = root.add(newGroup(), {440, 470});
    nested->add(newRect({40, 40}, {0.9, 0.2, 0.9}))->setMask(leftHalf).rotation = 20;
    nested->setMask(leftHalf).rotation = 60;
    across->toFront();
    down->toFront();
    across->alpha = down->alpha = 0.5;
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const auto step = [&](int frame) {
        wait(30ms);
        across->y = 470 + frame % 3;
        down->x = 400 + frame % 3;
        figure->setScale(2 + 0.1 * std::sin(frame / 2.0));
        flipped->yScale = 2.5 + 0.1 * std::cos(frame / 3.0);
        turned->setScale(1.5 + 0.1 * std::sin(frame / 4.0));
        for (std::size_t i = 0; i < underMargins.size(); ++i) underMargins[i]->y += frame % 8 < 4 ? 3 : -3;
        for (std::size_t i = 0; i < faces.size(); ++i) faces[i]->setScale(1 + 0.05 * ((frame + i) % 3));
    };
    expectLikeWholeFrames(*window, 40, step);
    expectLikeWholeFrames(
        *window, 20, [&](int frame) { step(40 + frame); }, true);
    log.take();
}

TEST_F(Pixels, AGlowFromAnOpaquePageOntoWhatNothingHidesIsDrawnAsWholeFrames) {
    // Nothing hides the whole of what the glow changes, but the page hides a good part of it, and a sprite moves
    // beneath the page.
    root.add(newRect({750, 300}, Color::grey(0.3)), {375, 800});
    const auto beneath = root.add(newRect({20, 20}, green), {375, 300});
    root.add(newImage(writePicture({30, 60, 200, 255}, {30, 60, 200, 255})), {375, 300})->setScale(3);
    const auto glow = root.add(newRect({60, 300}, {1, 1, 0.6}), {375, 420});
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const auto step = [&](int frame) {
        wait(30ms);
        beneath->x = 365 + frame % 4 * 5;
        glow->alpha = 0.3 + 0.1 * (frame % 4);
    };
    expectLikeWholeFrames(*window, 20, step);
    expectLikeWholeFrames(
        *window, 10, [&](int frame) { step(20 + frame); }, true);
    log.take();
}

TEST_F(Pixels, ASkyThatScrollsBehindACityIsDrawnAsWholeFrames) {
    // A sky that scrolls behind all, beneath a city that lets it through above roofs of many heights and hides it
    // below them, under a shade; a panel hides some of the sky, a title bobs over it and a sprite moves beneath the
    // roofs. What changes where nothing hides it is most of the output.
    // The title bobs over the panel, which hides the sky but not the title.
    Bitmap city{100, 100};
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool isRoof = y >= 20 + x * 7 % 5 * 6;
            city.pixels.push_back(isRoof ? Tint{90, 70, 50, 255} : Tint{20, 20, 30, static_cast<std::uint8_t>(y * 2)});
        }
    }
    const std::string cityFile = documents.path() / "city.png";
    city.savePng(cityFile);
    const std::string sky = writePicture({40, 90, 200, 255}, {90, 160, 230, 255});
    std::vector<Ref<Image>> skies;
    for (int i = 0; i < 2; ++i) {
        skies.push_back(root.add(newImage(sky), {375, 667.0 + 1334 * i}));
        skies.back()->xScale = 7.5, skies.back()->yScale = 13.34;
    }
    const auto beneath = root.add(newRect({30, 30}, red), {300, 1000});
    const auto town = root.add(newImage(cityFile), screen::center);
    town->xScale = 7.5, town->yScale = 13.34;
    root.add(newRect(screen::size, Color::grey(0.1)), screen::center)->alpha = 0.6;
    root.add(newRect({400, 200}, Color::grey(0.6)), {375, 200});
    const auto title = root.add(newImage(writePicture({250, 250, 250, 255}, {0, 0, 0, 0})), {375, 120});
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const auto step = [&](int frame) {
        wait(30ms);
        for (const auto& each : skies) each->y -= frame < 20 ? 1 : 0.3;
        title->y = 120 + 2.5 * std::sin(frame / 3.0);
        beneath->x = 300 + frame % 5 * 7;
    };
    expectLikeWholeFrames(*window, 30, step);
    expectLikeWholeFrames(
        *window, 10, [&](int frame) { step(30 + frame); }, true);
    log.take();
}

TEST_F(Pixels, WhatLiesBeneathWhatMovesIsCopiedOnlyWhileItStaysAsItWas) {
    // Slow sprites over layers that stay as they are for a while, so that what lies beneath them is copied and the
    // copies stand for the layers; then, one after another, the layers change under them.
    const std::string halves = writePicture({255, 0, 0, 255}, {0, 255, 0, 160});
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    const auto tinted = root.add(newImage(halves), {200, 300});
    tinted->setScale(2);
    const auto masked = root.add(newRect({150, 150}, {0.2, 0.4, 0.9}), {220, 320});
    masked->setMask(leftHalf);
    const auto faded = root.add(newImage(halves), {180, 280});
    const auto shifted = root.add(newImage(halves), {500, 800});
    const auto hidden = root.add(newCircle(40, {0.9, 0.9, 0.1}), {520, 820});
    std::vector<Ref<Shape>> sprites;
    for (const Point at : {Point{150, 250}, Point{450, 760}}) sprites.push_back(root.add(newRect({12, 12}, red), at));
    const auto over = root.add(newText("0", {.size = 30}), {480, 790});
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    expectLikeWholeFrames(*window, 60, [&](int frame) {
        wait(30ms);
        for (const auto& sprite : sprites) sprite->x += 1.5, sprite->y += 1;
        over->setText(std::to_string(frame));
        if (frame == 20) tinted->setColor({1, 0.5, 0.5});
        if (frame == 28) masked->mask()->x = 6;
        if (frame == 36) faded->alpha = 0.6;
        if (frame == 44) shifted->x += 1;
        if (frame == 52) hidden->isVisible = false;
    });
    log.take();
}

TEST_F(Pixels, CopiesOfTheWindowThatOverlapStandTogetherAndARegionDrawsFromTheOneThatHoldsMost) {
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const sdl::Window into(SDL_CreateWindow("copies", 0, 0, 300, 200, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(into);
    const sdl::Renderer renderer(SDL_CreateRenderer(into.get(), -1, SDL_RENDERER_ACCELERATED));
    ASSERT_TRUE(renderer);
    const auto paint = [&](Tint colour) {
        SDL_SetRenderDrawColor(renderer.get(), colour.r, colour.g, colour.b, 255);
        SDL_RenderFillRect(renderer.get(), nullptr);
    };
    const auto pixelAt = [&](int x, int y) {
        Tint pixel;
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        return pixel;
    };
    const auto frameOf = [](std::initializer_list<std::pair<std::uint64_t, Bounds>> parts) {
        FrameParts frame;
        for (const auto& [key, pixels] : parts) frame.parts.push_back({.key = key, .pixels = pixels});
        return frame;
    };
    const Size output{300, 200};
    const Bounds all{0, 0, 300, 200}, left{0, 0, 150, 200}, right{100, 0, 250, 200};
    // Two layers over all of the output, and a third over its right.
    const FrameParts frame = frameOf({{1, all}, {2, all}, {3, right}});
    Backdrop copies(renderer.get());
    paint({255, 0, 0, 255});
    copies.keep(left, 2, frame, output);
    paint({0, 255, 0, 255});
    copies.keep(right, 3, frame, output);
    paint({0, 0, 0, 255});

    // The older copy stands beside the newer one that overlaps it.
    const Bounds onTheLeft{10, 10, 90, 190}, inBoth{110, 10, 140, 190};
    std::uint64_t copy = 0;
    EXPECT_EQ(copies.partAbove(onTheLeft, frame, &copy), 2);
    copies.copyInto(onTheLeft, copy);
    EXPECT_EQ(pixelAt(50, 100), (Tint{255, 0, 0, 255}));
    // Where both hold a region, it is drawn from the one that holds more of what lies beneath it.
    EXPECT_EQ(copies.partAbove(inBoth, frame, &copy), 3);
    copies.copyInto(inBoth, copy);
    EXPECT_EQ(pixelAt(125, 100), (Tint{0, 255, 0, 255}));
    // A copy whose layers changed is given up, and the other serves again.
    const FrameParts changed = frameOf({{1, all}, {2, all}, {4, right}});
    EXPECT_EQ(copies.partAbove(inBoth, changed, &copy), 2);
    copies.copyInto(inBoth, copy);
    EXPECT_EQ(pixelAt(125, 100), (Tint{255, 0, 0, 255}));
    EXPECT_EQ(copies.partAbove({160, 10, 240, 190}, changed), std::nullopt);
}

TEST_F(Pixels, AMaskedGroupIsDrawnOnlyWhereWhatItMasksReaches) {
    // Wide lists whose few rows lie in a corner of their masks, with what moves over the rest of them: a mask over
    // all of its list, one turned, which needs a layer of its own, and one that holds a masked group. A row moves from
    // one side of its list to the other, and another appears only now and then.
    const std::string leftHalf = writePicture({255, 255, 255, 255}, {0, 0, 0, 255});
    root.add(newRect(screen::size, Color::grey(0.3)), screen::center);
    std::vector<Ref<Group>> lists;
    std::vector<Ref<Shape>> rows, sprites;
    for (int i = 0; i < 3; ++i) {
        const double y = 250 + 350.0 * i;
        lists.push_back(root.add(newGroup(), {375, y}));
        rows.push_back(lists.back()->add(newRect({60, 30}, {0.2, 0.4, 0.9}), {-250, -80}));
        Mask& mask = lists.back()->setMask(leftHalf);
        mask.xScale = 14;
        mask.yScale = 2.5;
        mask.x = 325;
        sprites.push_back(root.add(newRect({16, 16}, red), {300, y + 60}));
    }
    lists[1]->mask()->rotation = 3;
    const auto inner = lists[2]->add(newRect({40, 40}, green), {-200, 40});
    inner->setMask(leftHalf);
    const auto blink = lists[0]->add(newCircle(12, green), {150, 60});
    blink->blend = Blend::add;
    if (!window) window.emplace(Window::Kind::offscreen, "test");
    const auto step = [&](int frame) {
        wait(30ms);
        for (const auto& sprite : sprites) sprite->x = 300 + 9.0 * (frame % 20);
        rows[frame % 3]->x = frame % 12 < 6 ? -250 : 250;
        inner->y = 40 + frame % 4 * 3;
        blink->isVisible = frame % 5 < 2;
    };
    expectLikeWholeFrames(*window, 40, step);
    expectLikeWholeFrames(
        *window, 20, [&](int frame) { step(40 + frame); }, true);
    log.take();
}

}  // namespace
}  // namespace tavorin

/*
 * Builds the scrolling street: a sky, a backdrop, the buildings with their name plates, a
 * foreground strip and drifting clouds, added in that order. Places and sizes come from the
 * `street` table, and the place number there picks the pictures, makes the tag and is the key in
 * `buildings_`. A tap passes the place to `onTap`, while the two public animations look the
 * building up in the same map. One listener on the scroll position moves sky and clouds, so they
 * need no other upkeep.
 */
#include "scene/map/find/town.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/lookUp.h"

namespace tavorin::visits {
namespace {

// The pictures are `layerWidth` wide and get stretched to this, by 3951 / 2048 = 1.929. The
// division gives a fraction because `layerWidth` is a double; with two whole numbers it would give
// 1.
constexpr int streetWidth = 3951;
constexpr double layerWidth = 2048;
constexpr double streetScale = streetWidth / layerWidth;
constexpr double pressedScale = streetScale + 0.3;
// A content offset, hence negative: at -936 the window shows the street from 936 to 1686, with
// place 2 (at 1332) near the middle.
constexpr double firstOffset = -936;
/// The share of the way by which the sky falls behind the street.
constexpr double skyLag = 0.3;
// Also the highest number of the cloud pictures, which are loaded as yun1 to yun5.
constexpr int cloudCount = 5;

// `position` is in street units and is not scaled, unlike `size`: a width of 200 covers about 386
// of the street. `plateOffset` counts from `position`.
struct Building {
    int place;
    Point position;
    Point plateOffset;
    /// Before `streetScale`. The picture is fitted to it, so it may be drawn finer.
    Size size;
};

/// From back to front.
constexpr Building street[] = {
    {12, {281, 431}, {108, -85}, {180, 170}}, {10, {621, 424}, {114, -50}, {170, 170}},
    {11, {944, 433}, {76, -56}, {160, 170}},  {2, {1332, 442}, {109, -5}, {200, 170}},
    {3, {1789, 424}, {132, -11}, {210, 170}}, {7, {2724, 435}, {89, -39}, {140, 170}},
    {5, {2372, 455}, {58, -6}, {110, 130}},   {4, {2199, 493}, {57, -3}, {110, 110}},
    {6, {2531, 474}, {60, -11}, {100, 130}},  {8, {3072, 442}, {105, -6}, {200, 170}},
    {9, {3471, 444}, {120, 2}, {180, 160}},   {1, {3752, 481}, {99, -15}, {150, 150}},
};

Ref<Group> newNamePlate(int place) {
    auto plate = newGroup();
    plate->add(newImage("assets/image/find/plate.png"))->setScale(0.6);
    plate->add(newImage(fmt::format("assets/image/find/place/{}.png", place)), {0, -15})->setScale(0.8);
    return plate;
}

Ref<Group> newClouds() {
    auto clouds = newGroup();
    for (int number = 1; number <= cloudCount; ++number) {
        const auto cloud = clouds->add(newImage(fmt::format("assets/image/other/yun{}.png", number)),
                                       {rng().upTo(streetWidth), rng().between(-49, 50)});
        // The speed lives in the closure, which is why the lambda is mutable. A cloud goes on
        // until it is half its width past the right end, then starts again half its width before
        // the left end with a new speed, so it doesn't pop in or out within the street.
        everyFrame({*cloud, [cloud, speed = rng().fraction()]() mutable {
                        cloud->x += speed;
                        if (cloud->x <= streetWidth + cloud->width() / 2) return;
                        cloud->x = -cloud->width() / 2;
                        speed = rng().fraction();
                    }});
    }
    return clouds;
}

}  // namespace

Town::Town(const Callback<void(int)>& onTap) : CusScrollView({.size = window, .axes = ScrollAxes::horizontal}) {
    setScrollSize({streetWidth, window.height});
    // Heights are before `streetScale`. The sky reaches down to 287 * 1.929 = 554, and the layer
    // below rises from 830 to about 294, so the two overlap and no gap shows between them.
    const auto sky = addLayer("assets/image/find/bg/bg2.jpg", 287, 0, anchor::topLeft);
    addLayer("assets/image/find/bg/bg1.png", 278, window.height, anchor::bottomLeft);
    addBuildings(onTap);
    addLayer("assets/image/find/bg/bg3.png", 271, window.height, anchor::bottomLeft);
    const auto clouds = add(newClouds(), {0, 100});
    // The content moves by its offset and the sky moves back by 0.3 of it: at -936 the sky's x is
    // 280.8, so on screen it has gone only 655.2 to the left. It is set before the first
    // `setViewPosition`, so that the opening offset can already reach it.
    listener = {*this, [this, sky, clouds] { sky->x = clouds->x = -skyLag * getContentPosition().x; }};
    setViewPosition({firstOffset, 0});
}

Ref<Node> Town::addLayer(std::string_view path, double height, double y, Anchor anchor) {
    const auto layer = add(newImage(path, {layerWidth, height}), {0, y}, anchor);
    layer->setScale(streetScale);
    return layer;
}

void Town::addBuildings(const Callback<void(int)>& onTap) {
    for (const Building& building : street) {
        const int place = building.place;
        const auto picture = newImage(fmt::format("assets/image/find/button/{}.png", place), building.size);
        buildings_[place] = insertWithTag(fmt::format("place{}", place), picture, building.position);
        picture->setScale(streetScale);
        // The closure keeps its own copies of `onTap` and `place`, since it outlives both the
        // constructor's argument and the loop.
        gFunc::setTap(*picture, gUI::withClick({*this, [onTap, place] { onTap(place); }}),
                      {.pressedScale = pressedScale});
    }
    // A second pass, so that the plates are added after all the pictures and no neighbouring
    // building covers a name.
    for (const Building& building : street) {
        animations::upDownAction(*add(newNamePlate(building.place), building.position + building.plateOffset));
    }
}

void Town::scrollToBuild(int place, Action done) {
    const Ref<Node> building = valueOr(buildings_, place);
    if (!building) return done();
    // Stopped before the start is read, or a fling still running would pull the view away from the
    // tween's path.
    stopFling();
    const Point start = getContentPosition();
    // The offset that puts the building in the middle of the window: 375 - 3471 = -3096 for place
    // 9. For place 12 it is 375 - 281 = 94, which lies before the street's left end, hence
    // `withinRange`.
    const Point way = withinRange({window.width / 2 - building->x, 0}) - start;
    // A tween of its own, since anything that stops a glide of the view would lose `done` with it.
    tween::to(*this, {.time = 1000ms,
                      .ease = easing::outSine,
                      .onUpdate = {*this, [=, this](double share) { setViewPosition(start + way * share); }},
                      .onComplete = std::move(done)});
}

// Plays the look of a press without a touch: up to `pressedScale` and back in 200 ms. It has to
// end at `streetScale`, the scale at which the building rests, and `done` runs only after the way
// back.
void Town::showTouchEffect(int place, Action done) {
    const Ref<Node> building = valueOr(buildings_, place);
    if (!building) return done();
    tween::chain(*building, {{.scale = pressedScale, .time = 100ms},
                             {.scale = streetScale, .time = 100ms, .onComplete = std::move(done)}});
}

}  // namespace tavorin::visits

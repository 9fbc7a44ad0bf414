/*
 * Builds a stand, a beam and two hanging pans, drops coins into the pans and tilts the whole. Each
 * pan is a group that rests at offset zero and holds picture and coins, so a tilt moves the group
 * and the coins follow. The landing places are worked out once for each pan, and a drop picks its
 * place by index. `moveScales` and `drop` do not wait for each other; the caller sets the timing.
 */
#include "scene/map/trade/scales.h"

#include <cmath>
#include <numbers>
#include <span>

#include "engine/display/image.h"
#include "engine/loop/tween.h"
#include "engine/system/random.h"
#include "gamelib/gMusic.h"

namespace tavorin::trade {
namespace {

constexpr Point standPlace = screen::center + Point(0, 360);
// The beam turns about this point of its picture, 232 of 476 across and 15 of 128 down, and not
// about its middle.
constexpr Anchor beamPivot{232.0 / 476, 15.0 / 128};

/// From the middle of a pan: three rows, and the top.
constexpr std::array<Point, Scales::fullPileSize> pileOffsets{{
    {-65, 10}, {-40, 16}, {-15, 18}, {0, 20},   {15, 20},  {40, 16},   {65, 10},   {-85, -8},  {-65, -8},  {-45, -5},
    {-25, -8}, {-5, -9},  {20, -8},  {40, -7},  {60, -8},  {78, -7},   {-85, -30}, {-65, -35}, {-45, -40}, {-25, -41},
    {-5, -42}, {20, -45}, {40, -42}, {58, -40}, {75, -35}, {-60, -51}, {-30, -62}, {0, -73},   {30, -62},  {60, -51},
}};
/// From the middle of a pan's picture down to its dish.
constexpr Point dishOffset{0, 100};

// Shuffles in place by swapping each element with a randomly chosen one; an empty list is left
// alone.
template <class T>
void disruptionOfOrder(std::span<T> list) {
    for (T& element : list) std::swap(element, list[rng().upTo(std::ssize(list)) - 1]);
}

void dropCoin(Group& pan, Point from, Point to, Milliseconds delay, Action onLanded = {}) {
    const auto coin = pan.add(newImage("assets/image/res/2.png"), from);
    // All coins are created at the start of a pour, so a coin must stay invisible until its delay
    // is over.
    coin->alpha = 0;
    tween::chain(*coin, {{.alpha = 1, .time = 100ms, .delay = delay},
                         {.x = to.x, .y = to.y, .time = 500ms, .onComplete = std::move(onLanded)}});
}

}  // namespace

Scales::Scales() {
    add(newImage("assets/image/scene/trade/other/mid.png"), standPlace);
    beam_ = add(newImage("assets/image/scene/trade/other/up.png"), standPlace + Point(-5, -250), beamPivot);
    // The order has to follow `Side`, since `pan` uses the enum's value as the index.
    pans_ = {hangPan("assets/image/scene/trade/other/left.png", standPlace + Point(-210, -13)),
             hangPan("assets/image/scene/trade/other/right.png", standPlace + Point(210, -13))};
}

Scales::Pan Scales::hangPan(std::string_view path, Point place) {
    Pan pan{.group = add(newGroup())};
    // The picture is placed inside the group and the group itself is not moved, so `moveScales`
    // can tween the group to plain offsets from rest.
    pan.group->add(newImage(path), place);
    for (const Point offset : pileOffsets)
        pan.targets.push_back({.birth = rng().between(-50, 50), .place = place + dishOffset + offset});
    // Only the first 25 places are shuffled. The last five keep their order and are filled last,
    // so the crown comes to lie on a full pile.
    disruptionOfOrder(std::span(pan.targets).first(pileSize));
    return pan;
}

void Scales::moveScales(const Tilt& tilt, Action onArrival) {
    // With 12 degrees towards the player, `drift` is about 22.7 and `fall` about 45.7: the left
    // pan goes to {22.7, 45.7} and the right one to {9.7, -48.7}, while the beam turns by -12.
    const double radians = tilt.angle * std::numbers::pi / 180;
    const double drift = 232 - 214 * std::cos(radians);
    const double fall = 220 * std::sin(radians);
    const double toRight = tilt.side == Side::player ? 1 : -1;
    const Point sinking{toRight * (drift - tilt.swing), fall};
    const Point rising{toRight * (drift - 13), -fall};
    const Point player = tilt.side == Side::player ? sinking : rising;
    // The city's pan is kept 3 points higher whether it sinks or rises.
    const Point city = (tilt.side == Side::city ? sinking : rising) - Point(0, 3);

    tween::to(*beam_, {.rotation = -toRight * tilt.angle, .time = tilt.time});
    // The three tweens take the same time, and `onArrival` hangs on one of them, so it runs once
    // per tilt.
    tween::to(*pan(Side::city).group, {.x = city.x, .y = city.y, .time = tilt.time});
    tween::to(*pan(Side::player).group,
              {.x = player.x, .y = player.y, .time = tilt.time, .onComplete = std::move(onArrival)});
}

void Scales::drop(const Drop& drop) {
    Group& group = *pan(drop.side).group;
    // `index` counts from 1; `at` throws for anything outside 1 to 30.
    const CoinTarget& target = pan(drop.side).targets.at(drop.index - 1);
    const Point from = drop.origin + Point(target.birth, 0);
    dropCoin(group, from, target.place, drop.delay, {*this, [onLanded = drop.onLanded] {
                                                         gMusic().playEffect("goldDrop");
                                                         onLanded();
                                                     }});
    // Odd coins bring a second one that lands 5 points higher, silent and without a callback, so
    // 25 drops show 38 coins and 30 show 45.
    if (drop.index % 2 == 1)
        dropCoin(group, from + Point(rng().between(-2, 2), -5), target.place - Point(0, 5), drop.delay);
}

}  // namespace tavorin::trade

/*
 * Draws the boat as a sprite with one still frame for each heading and takes it along the legs of
 * the sea chart. A trip is a chain: each leg is one tween, and its completion starts the next leg
 * until the legs run out and `onArrival` runs. Mooring and sailing both turn a city into a slot
 * and a block, since the chart describes the first block alone.
 */
#include "scene/map/trade/boat.h"

#include <cmath>

#include "engine/draw/pictures.h"
#include "engine/loop/tween.h"

namespace tavorin::trade {
namespace {

// Time follows distance, so long and short legs run at one speed: the leg from {322, 1230} to
// {199, 1056} is about 213 points long and takes 1492 ms.
constexpr double millisecondsPerPoint = 7;

/// A sequence of one frame for each `Bow`, named by its number.
std::vector<Sequence> getBoatSheetInfo() {
    // The order must match `Bow`, because `show` turns the enum's value into the sequence name:
    // `upLeft` is 3 and picks the fourth frame.
    constexpr Bounds frames[] = {Bounds::at({2, 2}, {37, 69}), Bounds::at({2, 167}, {79, 43}),
                                 Bounds::at({2, 122}, {78, 43}), Bounds::at({2, 73}, {69, 47}),
                                 Bounds::at({41, 2}, {60, 54})};
    const Picture& sheet = pictures().get("assets/image/scene/trade/boat/boat.png");
    std::vector<Sequence> sequences;
    for (const Bounds& frame : frames)
        sequences.push_back({.name = std::to_string(sequences.size()), .frames = {Frame::part(sheet, frame)}});
    return sequences;
}

}  // namespace

Boat::Boat() : Sprite(getBoatSheetInfo()) {}

void Boat::moor(int city) {
    const Leg& leg = getBoatTravelInfo(slotOf(city)).front();
    setPosition(inBlock(leg.from, blockOf(city)));
    rotation = 0;
    show(leg.moored);
}

void Boat::sail(const Trip& trip) {
    moveBoat(trip, 0);
}

void Boat::moveBoat(const Trip& trip, std::size_t legIndex) {
    const std::span<const Leg> legs = getBoatTravelInfo(slotOf(trip.fromCity));
    // This ends the chain. A trip from the last city or beyond has nowhere to go, so it arrives at
    // once without moving the boat.
    if (legIndex == legs.size() || trip.fromCity >= lastCity) return trip.onArrival();

    const Leg& leg = legs[legIndex];
    const Point start = inBlock(leg.from, blockOf(trip.fromCity));
    const Point end = inBlock(leg.to, blockOf(trip.fromCity));
    // The last leg of a trip of several legs turns back to 0, so that the boat ends upright; a
    // trip of a single leg keeps its course angle to the end.
    const bool isDocking = legIndex > 0 && legIndex + 1 == legs.size();
    setPosition(start);
    rotation = 0;
    show(leg.sailing);

    // `trip` is copied because the caller's may be gone when the tween ends; `leg` can stay a
    // reference, as it points into the chart's static table.
    const auto goOn = [this, &leg, trip, legIndex] {
        show(leg.arrived);
        if (leg.isMoveMap) trip.mapCallback();
        moveBoat(trip, legIndex + 1);
    };
    const double distance = std::hypot(end.x - start.x, end.y - start.y);
    tween::to(*this, {.x = end.x,
                      .y = end.y,
                      .rotation = isDocking ? 0 : countCuttingAngle(leg),
                      .time = Milliseconds(std::lround(distance * millisecondsPerPoint)),
                      .onComplete = {*this, goOn}});
}

void Boat::show(Bow bow) {
    setSequence(std::to_string(static_cast<int>(bow)));
}

}  // namespace tavorin::trade

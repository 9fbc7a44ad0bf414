/*
 * Keeps numbered groups in two columns and leaves their contents to `drawSeat`. Each redraw
 * replaces the whole group, and a countdown that ends redraws its own seat.
 */
#include "gamelib/gUI/seatGrid.h"

#include <fmt/format.h>
#include "tools/grid.h"

namespace tavorin::gUI {

namespace {

std::string seatName(int seatID) {
    return fmt::format("seat{}", seatID);
}

}  // namespace

SeatGrid::SeatGrid(const Options& options) : options_(options) {}

void SeatGrid::redrawAll(int seatCount) {
    seatCount_ = seatCount;
    for (int seatID = 1; seatID <= seatCount; ++seatID) redraw(seatID);
}

void SeatGrid::redraw(int seatID) {
    // The old group goes first, as the new one takes the same name and `seat` finds by name.
    if (const auto old = seat(seatID)) old->remove();
    options_.drawSeat(*insertWithTag(seatName(seatID), newGroup(), placeOf(seatID)), seatID);
}

Ref<Group> SeatGrid::seat(int seatID) const {
    return find(seatName(seatID)).as<Group>();
}

// IDs start at 1, so with a pitch 200 wide seat 1 lies at x -100 and seat 2 at 100.
Point SeatGrid::placeOf(int seatID) const {
    return layout::gridOffset(seatID - 1, 2, options_.pitch) - Point(options_.pitch.width / 2, 0);
}

void SeatGrid::countDown(int seatID, Ref<Text> text, GameTime end, gFunc::CountdownWords words) {
    gFunc::countDown({.text = std::move(text),
                      .stages = {{.end = end,
                                  .words = std::move(words),
                                  .onEnd = {*this, [this, seatID] { redraw(seatID); }},
                                  .showsZero = false}}});
}

}  // namespace tavorin::gUI

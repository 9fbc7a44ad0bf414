#pragma once

#include "engine/display/group.h"
#include "gamelib/gFunc/countdown.h"

namespace tavorin::gUI {

/// Seats two to a row, named "seat1" and so on. Its origin is midway between the first two.
class SeatGrid : public Group {
public:
    struct Options {
        /// From one seat to the next, across and down.
        Size pitch;
        /// Fills an empty group, about its origin.
        Callback<void(Group& seat, int seatID)> drawSeat;
    };

    explicit SeatGrid(const Options& options);

    /// Draws that many seats afresh.
    void redrawAll(int seatCount);
    /// Whatever ran in the seat's old group ends with it.
    void redraw(int seatID);
    /// Nothing for a seat that is not drawn.
    Ref<Group> seat(int seatID) const;
    double rowsHeight() const { return (seatCount_ + 1) / 2 * options_.pitch.height; }

    /// For `drawSeat`: counts a text of the seat down to `end`, and redraws the seat when no time is left.
    void countDown(int seatID, Ref<Text> text, GameTime end, gFunc::CountdownWords words = timelib::format);

private:
    Point placeOf(int seatID) const;

    Options options_;
    int seatCount_ = 0;
};

}  // namespace tavorin::gUI

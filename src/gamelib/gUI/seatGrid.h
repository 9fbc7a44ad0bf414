#pragma once

#include <map>
#include "engine/display/group.h"

namespace tavorin::gUI {

/// Seats two to a row, named "seat1" and so on, whose countdowns tick together. Its origin is midway between the first
/// two.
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

    /// For `drawSeat`: shows the seconds now and after every tick, and redraws the seat when none is left.
    void countDown(int seatID, std::int64_t seconds, Callback<void(std::int64_t seconds)> show);

private:
    struct Countdown {
        std::int64_t seconds;
        Callback<void(std::int64_t)> show;
    };

    Point placeOf(int seatID) const;
    void tick();

    Options options_;
    int seatCount_ = 0;
    std::map<int, Countdown> countdowns_;  // By seat id.
};

}  // namespace tavorin::gUI

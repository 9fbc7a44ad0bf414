#include "gamelib/gUI/seatGrid.h"

#include <fmt/format.h>
#include "engine/loop/timers.h"
#include "tools/grid.h"

namespace tavorin::gUI {

namespace {

std::string seatName(int seatID) {
    return fmt::format("seat{}", seatID);
}

}  // namespace

SeatGrid::SeatGrid(const Options& options) : options_(options) {
    every(1000ms, {*this, [this] { tick(); }});
}

void SeatGrid::redrawAll(int seatCount) {
    seatCount_ = seatCount;
    for (int seatID = 1; seatID <= seatCount; ++seatID) redraw(seatID);
}

void SeatGrid::redraw(int seatID) {
    if (const auto old = seat(seatID)) old->remove();
    countdowns_.erase(seatID);
    options_.drawSeat(*insertWithTag(seatName(seatID), newGroup(), placeOf(seatID)), seatID);
}

Ref<Group> SeatGrid::seat(int seatID) const {
    return find(seatName(seatID)).as<Group>();
}

Point SeatGrid::placeOf(int seatID) const {
    return layout::gridOffset(seatID - 1, 2, options_.pitch) - Point(options_.pitch.width / 2, 0);
}

void SeatGrid::countDown(int seatID, std::int64_t seconds, Callback<void(std::int64_t)> show) {
    show(seconds);
    countdowns_.insert_or_assign(seatID, Countdown{seconds, std::move(show)});
}

void SeatGrid::tick() {
    std::vector<int> ended;
    for (auto& [seatID, countdown] : countdowns_) {
        countdown.show(--countdown.seconds);
        if (countdown.seconds <= 0) ended.push_back(seatID);
    }
    for (const int seatID : ended) redraw(seatID);
}

}  // namespace tavorin::gUI

#include "gamelib/timedSeats.h"

#include <algorithm>

#include "gamelib/gFunc/countdown.h"

namespace tavorin {

std::int64_t TimedSeat::remainingSeconds() const {
    return gFunc::secondsUntil(endTime);
}

TimedSeats::TimedSeats(const Json::Array& rows) {
    for (const Row& row : rows) {
        seats_.push_back({.seatID = size() + 1, .servantID = row.integer(2), .endTime = row.amount(3)});
    }
}

TimedSeat TimedSeats::operator[](int seatID) const {
    return has(seatID) ? seats_[seatID - 1] : TimedSeat{.seatID = seatID};
}

void TimedSeats::set(const TimedSeat& seat) {
    if (has(seat.seatID)) seats_[seat.seatID - 1] = seat;
}

int TimedSeats::occupiedCount() const {
    return size() - static_cast<int>(std::ranges::count_if(seats_, &TimedSeat::isEmpty));
}

bool TimedSeats::holds(int servantID) const {
    return std::ranges::count(seats_, servantID, &TimedSeat::servantID) > 0;
}

}  // namespace tavorin

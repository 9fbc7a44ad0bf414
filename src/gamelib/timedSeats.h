#pragma once

#include <vector>

#include "engine/core/json.h"
#include "tools/timelib.h"

namespace tavorin {

/// A place that holds a servant for a time, in the college or in exile.
struct TimedSeat {
    int seatID = 0;
    int servantID = 0;
    GameTime endTime = 0;

    bool isEmpty() const { return servantID == 0; }
    /// 0 once the time is over.
    std::int64_t remainingSeconds() const;
};

/// A feature's seats. Their ids are their positions, from 1.
class TimedSeats {
public:
    TimedSeats() = default;
    /// From rows [seat id, servant id, end time].
    explicit TimedSeats(const Json::Array& rows);

    /// An empty seat for an unknown id.
    TimedSeat operator[](int seatID) const;
    /// Takes the place of the seat of the same id, if there is one.
    void set(const TimedSeat& seat);
    void addEmptySeat() { seats_.push_back({.seatID = size() + 1}); }

    int size() const { return static_cast<int>(seats_.size()); }
    int occupiedCount() const;
    bool holds(int servantID) const;
    auto begin() const { return seats_.begin(); }
    auto end() const { return seats_.end(); }

private:
    bool has(int seatID) const { return seatID >= 1 && seatID <= size(); }

    std::vector<TimedSeat> seats_;
};

}  // namespace tavorin

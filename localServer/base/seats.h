#pragma once

#include "frame/feature.h"

namespace tavorin::server {

/// The timed seats of the college or the exile: a list of [seat id, servant id, end time] under a key of the role.
struct Seats {
    const char* key;
    /// Has a row for each seat that can be built, with its price in `gold`.
    std::string_view tableName;

    Json& of(Call& call) const { return call.role.edit(key); }
    /// Adds empty seats, for nothing, until there are that many.
    void grantUpTo(Call& call, int count) const;
    /// Answers the request for one more.
    Json buy(Call& call) const;

    // These act on the request's `seatID`.
    /// Seats the request's `servantID`, who must be in service and on no other of these seats.
    void occupy(Call& call, Time duration) const;
    Json& requireOccupied(Call& call) const;
};

/// The fields of a seat.
inline constexpr int seatIDField = 1, servantField = 2, endTimeField = 3;

void vacate(Json& seat);

}  // namespace tavorin::server

/*
 * Keeps a role's timed seats: buy adds one for gold, occupy puts a servant on a free one until an
 * end time, requireOccupied finds a taken one and vacate clears it. A servant field of 0 marks a
 * free seat.
 */
#include "base/seats.h"

#include "base/awards.h"
#include "base/household.h"

namespace tavorin::server {
namespace {

Json& requireSeat(Call& call, Json& seats) {
    return requireRow(seats, seatIDField, call.request["seatID"], "席位不存在");
}

}  // namespace

void Seats::grantUpTo(Call& call, int count) const {
    // Ids run from 1 without gaps; a count at or below the present size changes nothing.
    Json& seats = of(call);
    while (seats.size() < count) seats.push(Json::array({seats.size() + 1, 0, 0}));
}

Json Seats::buy(Call& call) const {
    // With 3 seats the next is 4: row 4 of the table gives its price, and no such row means the
    // limit is reached.
    const int seatID = of(call).size() + 1;
    const Json& row = call.table(tableName)[seatID];
    require(!row.isNull(), "席位個數已達上限");
    take(call, AwardTuple::of(PlayerValue::gold, row.amount("gold")));
    grantUpTo(call, seatID);
    return Json::object({{"info", Json::array({call.role["gold"]})}});
}

void Seats::occupy(Call& call, Time duration) const {
    const int servantID = call.request.integer("servantID");
    requireServant(call, servantID);
    require(!isExiled(call.role, servantID), "該門客已被流放");
    require(!findRow(of(call), servantField, servantID), "該門客已派遣");
    Json& seat = requireSeat(call, of(call));
    require(seat.integer(servantField) == 0, "席位已被佔用");
    seat.set(servantField, servantID);
    seat.set(endTimeField, call.now + duration);
}

Json& Seats::requireOccupied(Call& call) const {
    // The end time is not looked at, so a caller that needs the stay to be over must compare it
    // with the clock itself.
    Json& seat = requireSeat(call, of(call));
    require(seat.integer(servantField) != 0, "席位上沒有門客");
    return seat;
}

void vacate(Json& seat) {
    seat.set(servantField, 0);
    seat.set(endTimeField, 0);
}

}  // namespace tavorin::server

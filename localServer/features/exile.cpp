/*
 * Sends a player's servants into exile for 100 days and calls them back for gold. Sending occupies
 * a seat and puts the servant on the role's exiled list; recalling charges for the days left,
 * strikes the servant off that list and vacates the seat. Seat and list both hold the servant, so
 * they have to change together.
 */
#include "base/awards.h"
#include "base/household.h"
#include "base/seats.h"

namespace tavorin::server {
namespace {

constexpr Seats seats{.key = "exileSeats", .tableName = "exileSeatConsumeConfig"};
constexpr int exileDays = 100;
constexpr Amount goldPerDay = 100;
constexpr int leastServants = 30;

Json seatTable(const TableSetup&) {
    constexpr int mostSeats = 10;
    Json rows = Json::array();
    for (int seatID = 1; seatID <= mostSeats; ++seatID)
        rows.push(Json::object({{"seatID", seatID}, {"gold", 200 * (seatID - 1)}}));
    return rows;
}

Json enter(Call& call) {
    return Json::object(
        {{"exileConfig", Json::array({exileDays, goldPerDay, leastServants})}, {"exileMessage", seats.of(call)}});
}

Json sendAway(Call& call) {
    // Exiled servants still count among the servants, so they are subtracted: with 31 at home one
    // more may go, with 30 none.
    require(call.role["servants"].size() - call.role["exiled"].size() > leastServants, "門客數量不足");
    seats.occupy(call, exileDays * day);
    call.role.edit("exiled").push(call.request.integer("servantID"));
    return Json::object({{"exileMessage", seats.of(call)}});
}

Json recall(Call& call) {
    Json& seat = seats.requireOccupied(call);
    const Time remaining = std::max<Time>(seat.amount(endTimeField) - call.now, 0);
    // Begun days count whole: one second left costs 100 gold, a finished term nothing.
    take(call, AwardTuple::of(PlayerValue::gold, (remaining + day - 1) / day * goldPerDay));
    // Reads the servant from the seat, so it comes before the seat is vacated.
    std::erase(call.role.edit("exiled").editElements(), seat[servantField]);
    vacate(seat);
    return Json::object({{"restGold", call.role["gold"]}});
}

const Feature exile({.commands = {{"040300", enter},
                                  {"040301", sendAway},
                                  {"040302", [](Call& call) { return seats.buy(call); }},
                                  {"040303", recall}},
                     .tables = {{seats.tableName, seatTable}},
                     .newRole = [](Call& call) { seats.grantUpTo(call, 2); },
                     .veteran = [](Call& call) { seats.grantUpTo(call, 4); }});

}  // namespace
}  // namespace tavorin::server

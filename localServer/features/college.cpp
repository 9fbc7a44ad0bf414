/*
 * Lets servants study on college seats for a set time and pays them in experience when they are
 * done. A seat passes from empty to occupied in `startStudy`, counts as finished once its end time
 * is reached, and is emptied again by `finishStudy`. Nothing happens at the end time itself:
 * `isFinished` compares it with the clock when a claim comes in.
 */
#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/seats.h"

namespace tavorin::server {
namespace {

constexpr Seats seats{.key = "collegeSeats", .tableName = "collegeSeat"};

Json seatTable(const TableSetup&) {
    constexpr int mostSeats = 10;
    // Servant 0 stands for the one who has studied.
    const Awards gain = {AwardTuple::of(0, ServantAward::bookExp, 100), AwardTuple::of(0, ServantAward::skillExp, 50)};
    Json rows = Json::array();
    for (int seatID = 1; seatID <= mostSeats; ++seatID) {
        // The price rises by 100 a seat, from 0 for the first to 900 for the tenth.
        rows.push(Json::object(
            {{"seatID", seatID}, {"seconds", 3 * hour}, {"rewardFormat", toJson(gain)}, {"gold", 100 * (seatID - 1)}}));
    }
    return rows;
}

bool isFinished(const Call& call, const Json& seat) {
    // Servant 0 marks an empty seat, whose end time must not count as a finished study.
    return seat.integer(servantField) != 0 && seat.amount(endTimeField) <= call.now;
}

/// Gives [seat id, awards, [miracle]].
Json finishStudy(Call& call, Json& seat) {
    const int miracle = drawMiracle(call, Miracle::college);
    Awards gain = parseAwards(call.row(seats.tableName, seat[seatIDField]).list("rewardFormat"));
    for (AwardTuple& award : gain) {
        // Must happen before `vacate`, while the seat still names its servant. A miracle of 3
        // turns 100 and 50 into 300 and 150; 0 leaves them as they are.
        if (award.kind == AwardKind::servant) award.id = seat.integer(servantField);
        award.amount *= std::max(miracle, 1);
    }
    vacate(seat);
    return Json::array({seat[seatIDField], give(call, gain), Json::array({miracle})});
}

Json enter(Call& call) {
    return Json::object({{"info", seats.of(call)}});
}

Json startStudy(Call& call) {
    seats.occupy(call, call.row(seats.tableName, call.request["seatID"]).amount("seconds"));
    countDeed(call, "collegeStudy");
    return Json::object();
}

Json claim(Call& call) {
    Json& seat = seats.requireOccupied(call);
    require(isFinished(call, seat), "學習尚未完成");
    const Json result = finishStudy(call, seat);
    return Json::object({{"reward", result[2]}, {"info", result[3]}});
}

Json claimAll(Call& call) {
    constexpr int seatsForOneKey = 5;
    // Counts the seats owned, whether occupied or not.
    require(seats.of(call).size() >= seatsForOneKey, "席位達5個解鎖一鍵完成");
    Json results = Json::array();
    for (Json& seat : seats.of(call).editElements()) {
        if (isFinished(call, seat)) results.push(finishStudy(call, seat));
    }
    require(results.size() > 0, "暫無門客完成學習");
    return Json::object({{"info", results}});
}

void seatVeteranStudents(Call& call) {
    // One study ended a minute ago and can be claimed at once, the other runs for an hour. The
    // assignment replaces the whole list, so the further seats must be granted after it.
    seats.of(call) = Json::array({Json::array({1, 2, call.now - minute}), Json::array({2, 3, call.now + hour})});
    seats.grantUpTo(call, 4);
}

const Feature college({.commands = {{"040200", enter},
                                    {"040201", startStudy},
                                    {"040202", [](Call& call) { return seats.buy(call); }},
                                    {"040203", claim},
                                    {"040204", claimAll}},
                       .tables = {{seats.tableName, seatTable}},
                       .newRole = [](Call& call) { seats.grantUpTo(call, 2); },
                       .veteran = seatVeteranStudents});

}  // namespace
}  // namespace tavorin::server

/*
 * Holds the client's copy of the college seats and sends the requests that change it. A request
 * goes out with a reply handler that updates the seats or the player's data, and with the caller's
 * callback for afterwards. A study's end time is worked out here from the seat table and the
 * clock, and the check for finished studies relies on that copy. Both ways of claiming end in the
 * same booking step, which pays the awards and frees the seat.
 */
#include "scene/map/college/collegeViewModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/serverData.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"

namespace tavorin::college {
namespace {

Claim parseClaim(const Row& row) {
    return {.seatID = row.integer(1), .awards = parseAwards(row.list(2)), .isMiracle = row[3].integer(1) > 0};
}

// The comparison is strict, so a study that ends this very second does not count yet. An empty
// seat is ruled out by its servant id, whatever its end time.
bool isOverdue(const TimedSeat& seat) {
    return seat.servantID > 0 && seat.endTime < timelib::getCurTime();
}

}  // namespace

CollegeSeatRow CollegeSeatRow::parse(const Json& record) {
    return {.seconds = record.integer("seconds"),
            .rewardFormat = parseAwards(record.list("rewardFormat")),
            .gold = record.amount("gold")};
}

void CollegeViewModel::reqEnter(Action done) {
    request(
        {.cmd = "040200"}, [this](const Json& reply) { seatStatus_ = TimedSeats(reply.list("info")); }, done);
}

void CollegeViewModel::reqSetServant(int seatID, int servantID, Action done) {
    const auto seat = [=, this](const Json&) {
        // The end time is counted from the arrival of the reply, with the table's duration and not
        // a value from the reply.
        seatStatus_.set({seatID, servantID, timelib::getCurTime() + getSeatConfig(seatID).seconds});
    };
    request({.cmd = "040201", .data = {{"servantID", servantID}, {"seatID", seatID}}}, seat, done);
}

void CollegeViewModel::reqAddSeat(Action done) {
    request(
        {.cmd = "040202"},
        [this](const Json& reply) {
            seatStatus_.addEmptySeat();
            userModel().data.gold = reply["info"].count(1, userModel().data.gold);
        },
        done);
}

void CollegeViewModel::reqGetReward(int seatID, Callback<void(const Claim&)> done) {
    const auto receive = [=, this](const Json& reply) {
        const Claim claim{
            .seatID = seatID, .awards = parseAwards(reply.list("reward")), .isMiracle = reply["info"].integer(1) > 0};
        book(claim);
        return claim;
    };
    request({.cmd = "040203", .data = {{"seatID", seatID}}}, receive, done);
}

void CollegeViewModel::reqOneGetReward(Callback<void(const std::vector<Claim>&)> done) {
    // Decided from the local seats alone: when none is overdue, no request is sent and `done` is
    // not called.
    if (std::ranges::none_of(seatStatus_, isOverdue)) {
        gUI::toast("暫無門客完成學習！");
        return;
    }
    const auto receive = [this](const Json& reply) {
        const std::vector<Claim> claims = reply.each("info", parseClaim);
        for (const Claim& claim : claims) book(claim);
        return claims;
    };
    request({.cmd = "040204"}, receive, done);
}

// Naming only the seat id leaves the servant and end time at their defaults, which replaces the
// finished study.
void CollegeViewModel::book(const Claim& claim) {
    userModel().award(claim.awards);
    seatStatus_.set({.seatID = claim.seatID});
}

const CollegeSeatRow* CollegeViewModel::getNextSeatConfig() const {
    return serverData().table<CollegeSeatRow>().after(seatStatus_.size());
}

std::vector<ServantModel*> CollegeViewModel::getServantWithSort() const {
    std::vector<ServantModel*> servants = userModel().getNotExileServants();
    std::ranges::stable_sort(servants, std::greater(), &ServantModel::getBookTotalAttr);
    // The split has to follow the sort, and both are stable, so each group keeps its order by
    // attributes. With 900 (seated), 700 and 500 the result is 700, 500, 900.
    std::ranges::stable_partition(servants,
                                  [this](const ServantModel* one) { return !seatStatus_.holds(one->servantID); });
    return servants;
}

CollegeSeatRow getSeatConfig(int seatID) {
    const CollegeSeatRow* row = serverData().row<CollegeSeatRow>(seatID);
    return row ? *row : CollegeSeatRow{};
}

std::string getSecToUp(std::int64_t seconds) {
    // Integer division that rounds up for positive lengths: 7201 seconds give 7200 / 3600 + 1 = 3
    // hours, while 7200 give 2. Since the limits below are strict, exactly 3600 seconds read as 60
    // minutes and exactly 60 as 60 seconds.
    const auto roundedUp = [seconds](std::int64_t unit) { return (seconds - 1) / unit + 1; };
    if (seconds > timelib::secondsPerHour) return fmt::format("{}小時", roundedUp(timelib::secondsPerHour));
    if (seconds > timelib::secondsPerMinute) return fmt::format("{}分", roundedUp(timelib::secondsPerMinute));
    return fmt::format("{}秒", seconds);
}

}  // namespace tavorin::college

/*
 * Keeps the limits on what a role may do, by office, VIP level, clock and day. A Stock has no
 * timer: its constructor works out the growth since the last visit and writes it into the record.
 */
#include "base/allowances.h"

#include <algorithm>

#include "base/household.h"

namespace tavorin::server {
namespace {

const Feature midnight({.newDay = [](Call& call) { call.role.erase("daily"); }});

}  // namespace

const Json& officeRow(const Call& call) {
    return call.row("office", call.role["officeLV"]);
}

const Json& vipRow(const Call& call) {
    return call.row("vip", call.role["vipLV"]);
}

Stock::Stock(Json& record, Time now, int maximum, Time interval) : record_(record), now_(now), maximum_(maximum) {
    const int stored = record_.integer("points", maximum);
    const Time start = std::min(now, record_.amount("since", now));
    // With a maximum of 5, an interval of 3 hours and 2 points stored 7 hours ago, 2 points grow.
    // `since` moves on by 6 hours, so the odd hour still counts towards the next point.
    const Time grown = (now - start) / interval;
    const bool isFull = stored + grown >= maximum;
    // Points above the maximum are kept, but none grow.
    record_.set("points", isFull ? std::max(stored, maximum) : stored + grown);
    record_.set("since", isFull ? now : start + grown * interval);
}

void Stock::spend(int count, std::string_view refusal) {
    require(count >= 0 && count <= points(), refusal);
    increase(record_, "points", -count);
}

void Stock::add(int count) {
    if (increase(record_, "points", count) >= maximum_) record_.set("since", now_);
}

void Stock::refill() {
    add(std::max(0, maximum_ - points()));
}

Json& daily(Call& call) {
    return call.role.edit("daily");
}

int drawMiracle(Call& call, Miracle miracle) {
    const int miracleID = static_cast<int>(miracle);
    // A draw that fails uses up none of the day's allowance.
    if (call.role["daily"]["miracles"].integer(miracleID) >= vipRow(call).integer("miracle")) return 0;
    if (call.random(1, 100) > call.role.integer("miracleChance")) return 0;
    increase(daily(call).edit("miracles"), keyOf(miracleID));
    return call.row("miracle", miracleID).integer("multiple");
}

}  // namespace tavorin::server

// The awards of recharging: today's tiers, the rebate of a window and the days recharged in another. The recharge
// server writes what they count (`daily.recharged` and `rechargeLog`).

#include <set>

#include "base/activityWindows.h"
#include "base/allowances.h"
#include "base/awards.h"
#include "base/redDots.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

constexpr int rebateFamily = 3;
constexpr int dailyFamily = 5;
constexpr int accumulatedFamily = 10;

/// Row 1 of a family, or null.
const Json* firstWindow(const Call& call, int family) {
    const Json::Array& windows = activityWindowsOf(call, family).elements();
    return windows.empty() ? nullptr : &windows.front();
}

// Both ends of the window count as inside; a family without a window is not running.
bool isRunning(const Call& call, int family) {
    const Json* window = firstWindow(call, family);
    return window && window->amount("aStart") <= call.now && call.now <= window->amount("aEnd");
}

Amount rechargedToday(Call& call) {
    return daily(call).amount("recharged");
}

// Sums the log entries whose time lies in the window, both ends included. Entries are pairs of
// time and price, read from position 1. With a window from 100 to 200, entries of 6 at 100, 30 at
// 150 and 68 at 201 give 36. The present time plays no part, so the sum outlasts the end of the
// window.
Amount rechargedIn(const Call& call, int family) {
    const Json* window = firstWindow(call, family);
    if (!window) return 0;
    Amount sum = 0;
    for (const Json& entry : call.role.list("rechargeLog")) {
        const Time at = entry.amount(1);
        if (window->amount("aStart") <= at && at <= window->amount("aEnd")) sum += entry.amount(2);
    }
    return sum;
}

Amount daysRechargedIn(const Call& call, int family) {
    const Json* window = firstWindow(call, family);
    if (!window) return 0;
    // Each time is reduced to the start of its day and the set drops repeats: two recharges on one
    // day and one on the next count as 2 days, whatever their prices.
    std::set<Time> days;
    for (const Json& entry : call.role.list("rechargeLog")) {
        const Time at = entry.amount(1);
        if (window->amount("aStart") <= at && at <= window->amount("aEnd")) days.insert(startOfDay(at));
    }
    return static_cast<Amount>(days.size());
}

// Used for recording a claim; the checks and enter read the same lists through the role without
// editing it.
Json& claimed(Call& call, const char* list) {
    return call.role.edit("rechargeAwards").edit(list);
}

// Claim lists hold the tier's own key, an RMB amount or a number of days, not its row number, so
// changing a key in a table detaches it from claims already made.
bool contains(const Json& list, Amount key) {
    return std::ranges::any_of(list.elements(), [key](const Json& each) { return each.asAmount() == key; });
}

// Gives the stored list itself, so a push on it is a lasting record. It is made an array first,
// which lets enter send an empty list before anything is claimed.
Json& dailyClaims(Call& call) {
    Json& list = daily(call).edit("rechargeClaims");
    if (!list.isArray()) list = Json::array();
    return list;
}

Json enter(Call& call) {
    // A role without claims has no list yet; the reply then gets an empty one and the role is left
    // as it was.
    const Json rebateClaims =
        call.role["rechargeAwards"]["rebate"].isArray() ? call.role["rechargeAwards"]["rebate"] : Json::array();
    const Json dayClaims = dailyClaims(call);
    const Json totalClaims =
        call.role["rechargeAwards"]["total"].isArray() ? call.role["rechargeAwards"]["total"] : Json::array();
    return Json::object({{"info", Json::array({rechargedIn(call, rebateFamily), rebateClaims})},
                         {"day", Json::array({rechargedToday(call), dayClaims})},
                         {"totalCharge", Json::array({daysRechargedIn(call, accumulatedFamily), totalClaims})}});
}

Json claimDaily(Call& call) {
    const Amount rmb = call.request.amount("rmb");
    const Json& tier = requireRow(call.table("activityDayRecharge"), "RMB", rmb, "沒有該檔次");
    // Tiers marked isDaily can be claimed on any day; the others also need the daily family's
    // window to be running.
    require(tier.integer("isDaily") == 1 || isRunning(call, dailyFamily), "活動已結束");
    // The day's total is compared, not a single order, and claiming does not reduce it: 36
    // recharged today would satisfy tiers of 6 and 30, each claimed separately.
    require(rechargedToday(call) >= rmb, "今日充值金額不足");
    require(!contains(dailyClaims(call), rmb), "該檔次已領取");
    dailyClaims(call).push(rmb);
    return Json::object({{"reward", give(call, parseAwards(tier.list("rewardFormat")))}});
}

Json claimRebate(Call& call) {
    const Amount rmb = call.request.amount("rmb");
    const Json& tier = requireRow(call.table("activityRecharge"), "RMB", rmb, "沒有該檔次");
    // The window is tested by itself because rechargedIn gives 0 without one, which a tier of 0
    // would satisfy. Nothing here asks whether the window is still running, so a rebate earned in
    // it can be claimed after its end.
    require(firstWindow(call, rebateFamily) && rechargedIn(call, rebateFamily) >= rmb, "充值金額不足");
    require(!contains(call.role["rechargeAwards"]["rebate"], rmb), "該檔次已領取");
    claimed(call, "rebate").push(rmb);
    const AwardTuple gold = AwardTuple::of(PlayerValue::gold, tier.amount("gold"));
    give(call, gold);
    return Json::object({{"reward", Json::array({1, 4, 0, gold.amount})}});
}

Json claimAccumulated(Call& call) {
    const Amount totalDay = call.request.amount("day");
    const Json& tier = requireRow(call.table("accumulativeRechargeConfig"), "totalDay", totalDay, "沒有該檔次");
    // Unlike the rebate, these awards must be claimed while the window runs, even if enough days
    // were gathered in it.
    require(isRunning(call, accumulatedFamily), "活動已結束");
    require(daysRechargedIn(call, accumulatedFamily) >= totalDay, "充值天數不足");
    require(!contains(call.role["rechargeAwards"]["total"], totalDay), "該檔次已領取");
    claimed(call, "total").push(totalDay);
    return Json::object({{"reward", give(call, parseAwards(tier.list("rewardFormat")))}});
}

const Feature feature(
    {.commands = {{"090001", enter}, {"090801", claimDaily}, {"090901", claimRebate}, {"091400", claimAccumulated}},
     .tables = {writtenTable("activityDayRecharge"), writtenTable("activityRecharge"),
                writtenTable("accumulativeRechargeConfig")}});

}  // namespace
}  // namespace tavorin::server

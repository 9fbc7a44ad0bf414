/*
 * Keeps the player's recharge amounts and claimed tiers, and answers from them what can be
 * claimed, marked or scrolled to. The enter reply replaces this state as a whole; a successful
 * claim adds its tier and hands the reward to the user model, so no new enter request is needed.
 * The tiers themselves come from the server tables, whose rows count from 1. A claim is stored as
 * the tier's amount or day number, not as its row.
 */
#include "scene/active/rechargeAwardViewModel.h"

#include <algorithm>

#include "data/serverData.h"
#include "data/tables/activeTime.h"
#include "model/userModel.h"

namespace tavorin::active {
namespace {

std::vector<Amount> keys(const Json& list) {
    std::vector<Amount> found;
    for (const Json& each : list.elements()) found.push_back(each.asAmount());
    return found;
}

bool contains(const std::vector<Amount>& list, Amount key) {
    return std::ranges::count(list, key) > 0;
}

// One offered window of the family is enough, wherever it stands in the list.
bool isAnyOffered(ActiveFamily family) {
    const auto& windows = activeTime::windows(family);
    return std::ranges::any_of(windows, [](const ActiveWindow& window) { return window.isOffered(); });
}

}  // namespace

DayRechargeRow DayRechargeRow::parse(const Json& record) {
    return {.RMB = record.amount("RMB"),
            .unLockRMB = record.amount("unLockRMB"),
            .title = record.text("title"),
            .isDaily = record.integer("isDaily") == 1,
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

RebateRow RebateRow::parse(const Json& record) {
    return {.RMB = record.amount("RMB"), .gold = record.amount("gold"), .unLockRMB = record.amount("unLockRMB")};
}

AccumulatedRow AccumulatedRow::parse(const Json& record) {
    return {.totalDay = record.integer("totalDay"),
            .title = record.text("title"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

void RechargeAwardViewModel::reqEnter(Action done) {
    request(
        {.cmd = "090001"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void RechargeAwardViewModel::mappingEnter(const Json& reply) {
    const Json& info = reply["info"];
    // Position 1 holds the amount and position 2 the claimed tiers: 60 with [30, 50] means 60
    // recharged and two tiers taken. Assigning anew keeps a repeated enter from piling up claims.
    data.rechargeRebateData = {info.amount(1), keys(info[2])};
    data.rechargeRMB = reply["day"].amount(1);
    data.rechargeLevel = keys(reply["day"][2]);
    data.totalCharge = {reply["totalCharge"].amount(1), keys(reply["totalCharge"][2])};
}

void RechargeAwardViewModel::reqRechargeAward(Amount rmb, Action done) {
    request(
        {.cmd = "090801", .data = {{"rmb", rmb}}},
        [this, rmb](const Json& reply) {
            // Marks the tier by the amount that was requested; the reply is read for the reward
            // alone.
            data.rechargeLevel.push_back(rmb);
            userModel().award(parseAwards(reply.list("reward")));
        },
        done);
}

void RechargeAwardViewModel::reqRechargeRebateGetAward(Amount rmb, Action done) {
    request(
        {.cmd = "090901", .data = {{"rmb", rmb}}},
        [this, rmb](const Json& reply) {
            data.rechargeRebateData.second.push_back(rmb);
            // This reply carries a single award, so it is wrapped in a list for parseAwards,
            // unlike in the other two claims.
            userModel().award(parseAwards({reply["reward"]}));
        },
        done);
}

void RechargeAwardViewModel::reqAccumulativeRechargeAward(int day, Action done) {
    request(
        {.cmd = "091400", .data = {{"day", day}}},
        [this, day](const Json& reply) {
            data.totalCharge.second.push_back(day);
            userModel().award(parseAwards(reply.list("reward")));
        },
        done);
}

bool RechargeAwardViewModel::checkRechargeRebateOpen() {
    return isAnyOffered(ActiveFamily::rechargeRebate);
}

bool RechargeAwardViewModel::checkDayRechargeOpen() {
    return isAnyOffered(ActiveFamily::dayRecharge);
}

bool RechargeAwardViewModel::accumulativeRechargeOpen() {
    // Looks at the first window alone, unlike the other two checks; without a window the answer is
    // no.
    const ActiveWindow* first = activeTime::firstWindow(ActiveFamily::accumulativeRecharge);
    return first && first->isOffered();
}

std::vector<int> RechargeAwardViewModel::getOpenActiveIndexs() const {
    const bool isOpen = checkDayRechargeOpen();
    std::vector<int> rows;
    int row = 0;
    for (const DayRechargeRow& tier : serverData().table<DayRechargeRow>()) {
        // Counted before the test, so skipped tiers keep their row numbers. With isDaily 1, 0, 1 a
        // closed window gives rows 1 and 3, an open one 1, 2 and 3.
        ++row;
        if (tier.isDaily || isOpen) rows.push_back(row);
    }
    return rows;
}

// Tells whether the tier before this row is claimed. The first row has none before it and gives
// false.
bool RechargeAwardViewModel::getIsPreAward(int row) const {
    const DayRechargeRow* before = serverData().table<DayRechargeRow>().at(row - 1);
    return before && isDayClaimed(before->RMB);
}

// Returns the next row, or 0 after the last one; 0 is free for this because rows count from 1.
int RechargeAwardViewModel::isHadNextLevel(int row) {
    return serverData().table<DayRechargeRow>().at(row + 1) ? row + 1 : 0;
}

// True while a reached tier is unclaimed: with 100 recharged, tiers 30, 60 and 200 and 30 claimed,
// the 60 tier sets the dot.
bool RechargeAwardViewModel::isAddRedEvery() const {
    return std::ranges::any_of(serverData().table<DayRechargeRow>(), [this](const DayRechargeRow& tier) {
        return tier.RMB <= data.rechargeRMB && !isDayClaimed(tier.RMB);
    });
}

bool RechargeAwardViewModel::isAddRed() const {
    return std::ranges::any_of(serverData().table<RebateRow>(), [this](const RebateRow& tier) {
        return tier.RMB <= data.rechargeRebateData.first && !isRebateClaimed(tier.RMB);
    });
}

bool RechargeAwardViewModel::isAccumulativeRedEvery() const {
    // Without a counted day there is nothing to mark, so the table is not searched.
    if (data.totalCharge.first == 0 || !activeTime::firstWindow(ActiveFamily::accumulativeRecharge)) return false;
    if (!accumulativeRechargeOpen()) return false;
    return std::ranges::any_of(serverData().table<AccumulatedRow>(), [this](const AccumulatedRow& tier) {
        return getIsAward(tier.totalDay) && !contains(data.totalCharge.second, tier.totalDay);
    });
}

// True once the tier is claimed, despite the name; a row outside the table gives false. Whether
// the tier is reached is a matter for getIsAward.
bool RechargeAwardViewModel::getIsToReceive(int row) const {
    const AccumulatedRow* tier = serverData().table<AccumulatedRow>().at(row);
    return tier && contains(data.totalCharge.second, tier->totalDay);
}

// Picks the row to scroll to: the first reached but unclaimed tier, otherwise the one after the
// last claimed. With tiers of 1, 2, 3 and 5 days and 3 days counted, a claim of day 1 gives row 2,
// and claims of days 1 to 3 give row 4.
int RechargeAwardViewModel::getScrollLayer() const {
    if (data.totalCharge.first == 0) return 1;
    const auto& tiers = serverData().table<AccumulatedRow>();
    int lastClaimed = 0;
    for (int row = 1; row <= tiers.size(); ++row) {
        if (!getIsAward(tiers.at(row)->totalDay)) continue;
        if (!getIsToReceive(row)) return row;
        lastClaimed = row;
    }
    if (lastClaimed == 0) return 1;
    // With the last tier claimed there is no next row, so it stays on the last.
    return lastClaimed < tiers.size() ? lastClaimed + 1 : lastClaimed;
}

bool RechargeAwardViewModel::isDayClaimed(Amount rmb) const {
    return contains(data.rechargeLevel, rmb);
}

bool RechargeAwardViewModel::isRebateClaimed(Amount rmb) const {
    return contains(data.rechargeRebateData.second, rmb);
}

}  // namespace tavorin::active

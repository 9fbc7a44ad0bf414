/*
 * Holds the funds on sale and the IDs of those the player has bought. The enter request rebuilds
 * both: the funds from the local tables and the open windows, the bought IDs from the reply.
 * Sorting and the bought test read the two together, so they have meaning once the enter reply has
 * been mapped.
 */
#include "scene/active/specialFundsViewModel.h"

#include <algorithm>

#include "data/serverData.h"
#include "model/propModel.h"
#include "model/userModel.h"

namespace tavorin::active {

void SpecialFundsViewModel::reqEnter(Action done) {
    request(
        {.cmd = "091500"}, [this](const Json& reply) { mappingEnter(reply); }, done);
}

void SpecialFundsViewModel::mappingEnter(const Json& reply) {
    // The instance outlives the visit: the list starts afresh each time, or every fund would be listed once more.
    data.tInfo.clear();
    getFundsConfig();
    data.tBuy = reply.integers("info");
}

void SpecialFundsViewModel::reqBuy(int founID, Action done) {
    request(
        {.cmd = "091501", .data = {{"founID", founID}}},
        [this, founID](const Json& reply) {
            // Added locally, so `getIsBuyFoun` knows of the purchase without another enter
            // request.
            data.tBuy.push_back(founID);
            // The reply carries the new gold total, not the price; the present total is the
            // fallback.
            userModel().data.gold = reply.count("info", userModel().data.gold);
        },
        done);
}

std::vector<ActiveWindow> SpecialFundsViewModel::getOpenAcctive() {
    return activeTime::getOpenActive(ActiveFamily::specialFunds);
}

// Appends in table order without clearing, so the caller must empty `tInfo` first, as
// `mappingEnter` does.
void SpecialFundsViewModel::getFundsConfig() {
    const std::vector<ActiveWindow> open = getOpenAcctive();
    for (const SpecialFundRow& fund : serverData().table<SpecialFundRow>()) {
        for (const ActiveWindow& window : open) {
            if (window.smallType == fund.founID) data.tInfo.push_back(fund);
        }
    }
}

void SpecialFundsViewModel::getSortFundsIndex() {
    // Stable, so both halves keep their order: A, B, C, D with A and C bought becomes B, D, A, C.
    std::ranges::stable_partition(data.tInfo,
                                  [this](const SpecialFundRow& fund) { return !getIsBuyFoun(fund.founID); });
}

std::pair<GameTime, GameTime> SpecialFundsViewModel::getActiveTime() {
    const auto& windows = activeTime::windows(ActiveFamily::specialFunds);
    // Needed because the minimum and maximum of an empty range are undefined. They are taken
    // independently: windows 1 to 5 and 3 to 9 give 1 to 9.
    if (windows.empty()) return {0, 0};
    return {std::ranges::min(windows, {}, &ActiveWindow::aStart).aStart,
            std::ranges::max(windows, {}, &ActiveWindow::aEnd).aEnd};
}

std::string SpecialFundsViewModel::getAwardName(const AwardTuple& tuple) {
    return PropModel::getPropName(tuple.id) + "x" + std::to_string(tuple.amount);
}

}  // namespace tavorin::active

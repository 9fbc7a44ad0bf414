/*
 * Answers what the recruiting screen and its red dot ask: which windows of a kind are open, what a
 * servant costs, and whether the player can afford one. A successful recruit request updates the
 * user model, from which the screen and the red dot then read the new state.
 */
#include "scene/active/recruitingViewModel.h"

#include "data/serverData.h"
#include "data/tables/servantTables.h"
#include "model/userModel.h"

namespace tavorin::active {

// Zero doubles as "not a recruiting kind", and the view relies on that to check its parameter. A
// new kind needs its case here.
int RecruitingViewModel::tokenOf(ActiveFamily kind) {
    switch (kind) {
        case ActiveFamily::recruiting1: return 19;
        case ActiveFamily::recruiting2: return 61;
        case ActiveFamily::recruiting3: return 60;
        default: return 0;
    }
}

std::vector<ActiveWindow> RecruitingViewModel::getOpenAcctive(ActiveFamily kind) {
    return activeTime::getOpenActive(kind);
}

bool RecruitingViewModel::getIsOpen(ActiveFamily kind) const {
    if (getOpenAcctive(kind).empty()) return false;
    // Reached for an open kind alone, so a closed one leaves the former value standing. The field
    // is mutable because this method is const.
    openType = static_cast<int>(kind);
    return true;
}

AwardTuple RecruitingViewModel::priceOf(int servantID) {
    const ServantRow* row = serverData().table<ServantRow>().find(servantID);
    // An unknown servant or an empty price list yields a default tuple rather than a failure.
    return row && !row->unLockFormat.empty() ? row->unLockFormat.front() : AwardTuple{};
}

bool RecruitingViewModel::getIsAddRed(ActiveFamily kind) const {
    for (const ActiveWindow& window : getOpenAcctive(kind)) {
        const ServantModel* servant = userModel().servant(window.smallType);
        const AwardTuple price = priceOf(window.smallType);
        // One locked servant that the player can pay for is enough; holding exactly the price
        // counts.
        if (servant && servant->isLock && userModel().getCurNumber(price) >= price.amount) return true;
    }
    return false;
}

void RecruitingViewModel::reqRecruit(int servantID, ActiveFamily recruitType, Action done, Action failed) {
    const auto recruited = [servantID](const Json&) {
        const ServantRow* row = serverData().table<ServantRow>().find(servantID);
        // Takes off the whole price list, not just the first tuple that `priceOf` gives to the
        // screen.
        if (row) userModel().reduce(row->unLockFormat);
        userModel().unLockServant(servantID);
    };
    request({.cmd = "090600",
             .data = {{"servantID", servantID}, {"recruitType", static_cast<int>(recruitType)}},
             .onFailure = failed},
            recruited, done);
}

}  // namespace tavorin::active

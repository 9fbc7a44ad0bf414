// The recruiting activities: a servant who is otherwise locked, for the price of their row.

#include "base/activityWindows.h"
#include "base/awards.h"
#include "base/household.h"

namespace tavorin::server {
namespace {

bool isListed(const Call& call, int family, int servantID) {
    return listedWindow(call, family, servantID) != nullptr;
}

Json recruit(Call& call) {
    const int servantID = call.request.integer("servantID");
    const int family = call.request.integer("recruitType");
    require(family == 4 || family == 6 || family == 7, "活動不存在");
    require(isListed(call, family, servantID), "活動尚未開啟！");
    require(!hasServant(call.role, servantID), "已擁有該門客");
    take(call, parseAwards(call.row("servants", servantID).list("unLockFormat")));
    addServant(call, servantID);
    return {};
}

const Feature feature({.commands = {{"090600", recruit}}});

}  // namespace
}  // namespace tavorin::server

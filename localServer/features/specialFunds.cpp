// The sale of the special funds. Their daily awards are claimed among the missions, from `funds`: the end of each
// bought fund by its id.

#include "base/activityWindows.h"
#include "base/awards.h"
#include "base/household.h"

namespace tavorin::server {
namespace {

bool isOnSale(const Call& call, int fundID) {
    return listedWindow(call, 11, fundID) != nullptr;
}

Json bought(const Call& call) {
    Json ids = Json::array();
    for (const int id : idsOf(call.role["funds"])) ids.push(id);
    return ids;
}

Json enter(Call& call) {
    return Json::object({{"info", bought(call)}});
}

Json buy(Call& call) {
    const Json& fund = call.row("specialFundsConfig", call.request["founID"]);
    const int fundID = fund.integer("founID");
    require(isOnSale(call, fundID), "超值基金活動已結束");
    require(!call.role["funds"].has(keyOf(fundID)), "該基金已購買");
    require(call.role.integer("vipLV") >= fund.integer("VIPLimit"), "VIP未達到購買要求");
    take(call, AwardTuple::of(PlayerValue::gold, fund.amount("nowValue")));
    call.role.edit("funds").set(keyOf(fundID), startOfDay(call.now) + fund.amount("foundDay") * day);
    return Json::object({{"info", call.role.amount("gold")}});
}

const Feature feature({.commands = {{"091500", enter}, {"091501", buy}}});

}  // namespace
}  // namespace tavorin::server

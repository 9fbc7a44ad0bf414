/*
 * Carries a purchase from the order to its verification, and checks again the orders that were
 * still open on entry. Those ids are kept from reqEnter() until a check has answered. The purchase
 * itself is static and uses no state of the view model, so it can go on without one.
 */
#include "scene/home/recharge/rechargeViewModel.h"

#include "data/runtimeData.h"
#include "data/serverData.h"
#include "gamelib/gReq.h"
#include "model/userModel.h"
#include "sdks/sdk.h"

namespace tavorin::recharge {

void RechargeViewModel::reqEnter(Action done) {
    const auto receive = [this](const Json& reply) { mappingEnter(reply); };
    request({.cmd = "000001_R", .data = {{"channelID", sdk().getChannel()}, {"areaType", runtimeData().areaType}}},
            receive, done);
}

void RechargeViewModel::mappingEnter(const Json& reply) {
    unVerify_ = reply.each("unVerify", [](const Json& orderID) { return orderID.asText(); });
}

void RechargeViewModel::recheckOrderList(Verified done) {
    // Without this return an empty list would be sent for checking.
    if (unVerify_.empty()) return;
    const auto receive = [this, done](const Requests::Recharge& result) {
        // Emptied before `done` runs, so that a further call does not send the same orders again.
        unVerify_.clear();
        done(result.hasVipChanged);
    };
    gReq().checkRecharge({sdk().getUID(), unVerify_}, {*this, receive});
}

void RechargeViewModel::lordBox(int index, Verified done) {
    const int productID = productList.at(index - 1).id;
    lordCard(index, {sdk(), [productID, done](const Requests::Recharge& result) {
                         // Recorded before `done`, which lets the caller's refresh already find
                         // isDouble() true.
                         userModel().data.firstRecharge.insert(productID);
                         done(result.hasVipChanged);
                     }});
}

void RechargeViewModel::lordCard(int index, Callback<void(const Requests::Recharge&)> done) {
    const Product& product = productList.at(index - 1);
    // The steps are defined from last to first, since each needs the next: the request at the end
    // gets the order id, `pay` takes the payment, `verify` has its orders checked and `finish`
    // reports.
    const auto finish = [done](const Requests::Recharge& result) { done(result); };
    const auto verify = [finish](const std::vector<std::string>& orderList) {
        gReq().checkRecharge({sdk().getUID(), orderList}, {sdk(), finish});
    };
    const auto pay = [index, verify](const std::string& orderID) {
        sdk().lordBoxByIndex(index, orderID, {sdk(), verify});
    };
    gReq().reqBefoRecharge({index, product.id, std::string(product.productName)}, {sdk(), pay});
}

bool RechargeViewModel::isDouble(int productID) {
    return userModel().data.firstRecharge.contains(productID);
}

std::optional<double> nextLevelShare() {
    const PlayerData& player = userModel().data;
    const VipRow* next = serverData().table<VipRow>().after(player.vipLV);
    if (!next) return std::nullopt;
    // Counted from zero and not from the current level's threshold: 300 recharged towards 600 is
    // 50. The max keeps a threshold of 0 from being the divisor.
    return 100.0 * static_cast<double>(player.RMB) / static_cast<double>(std::max<Amount>(next->minRMB, 1));
}

}  // namespace tavorin::recharge

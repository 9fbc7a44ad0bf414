/*
 * Sends game requests to the server and applies the replies to the player's model before the
 * caller hears of them. A public method checks what it can locally, builds the fields and hands
 * them to `send` with a reader and the caller's callback. The reader is one of the free functions
 * here or a small lambda, and what it returns is what the callback receives. The player's state
 * lives in `userModel`, so readers look records up by id when the reply arrives instead of holding
 * pointers across the wait.
 */
#include "gamelib/gReq.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "engine/display/stage.h"
#include "engine/loop/timers.h"
#include "gamelib/gNet.h"
#include "model/userModel.h"
#include "ui/module/maskLayer.h"
#include "util/common.h"

namespace tavorin {
namespace {

/// Gives the payment's own notice time to reach the server.
constexpr Milliseconds rechargeCheckDelay = 500ms;
/// A clock that has fallen behind by this many seconds takes a new login.
constexpr GameTime longAbsence = 600;

// Rows for a child that the model doesn't hold are skipped. The flag set at the end lets later
// calls of `reqChild` complete without a request.
void takeChildren(const Json& reply) {
    PlayerData& player = userModel().data;
    player.childSeat = reply["info"].integer(1, player.childSeat);
    for (const Row& row : reply.list("child")) {
        if (ChildModel* child = userModel().child(row.integer(1))) child->initData(row);
    }
    player.isCallChild = true;
}

Requests::PropUse takePropUse(int propID, const Row& info) {
    Requests::PropUse use{.awards = parseAwards(info.list(2))};
    // Has to run before the awards are applied: a prop at 0 that gains 3 would otherwise stand at
    // 3 here and no longer count as new.
    for (const AwardTuple& award : use.awards) {
        const PropModel* prop = award.kind == AwardKind::prop ? userModel().prop(award.id) : nullptr;
        if (prop && prop->number == 0) use.newProps.push_back(award);
    }
    // Written before the awards are applied, because a later write would overwrite what the same
    // prop gained from its own use.
    if (PropModel* used = userModel().prop(propID)) used->number = info.amount(1, used->number);
    userModel().award(use.awards);
    return use;
}

Requests::Recharge takeRecharge(const Row& info) {
    PlayerData& player = userModel().data;
    // Kept before the overwrite, as a change of level is found by comparing the two.
    const int formerVipLV = player.vipLV;
    player.gold = info.count(1, player.gold);
    player.vipLV = info.integer(2, player.vipLV);
    player.RMB = info.amount(3, player.RMB);
    return {
        .hasVipChanged = player.vipLV != formerVipLV, .monthOvertime = info.amount(4), .yearOvertime = info.amount(5)};
}

// A reply without `dt` falls back on the clock's own time and so changes nothing. With the clock
// at 1000, a server time of 1599 is taken over, while 1600 opens the server list and leaves the
// clock alone. A server time behind the clock is taken over too.
void takeServerTime(const Json& reply) {
    const GameTime now = timelib::getCurTime();
    const GameTime serverTime = reply.amount("dt", now);
    if (serverTime >= now + longAbsence) return NetView::instance().gotoScene("default.routeView");
    timelib::setCurTime(serverTime);
}

}  // namespace

Requests::Requests() {
    userModel().roleEntered.connect({*this, [this] { chat.clearMessages(); }});
}

void Requests::reqUserInfo(const UserInfo& who, Callback<void(const Row&)> done, RequestEnd end) {
    // Naming the current area is the same as naming none: the request for the own area is sent,
    // without an `areaType` field.
    const bool isOfAnotherArea = who.areaType && who.areaType != runtimeData().areaType;
    Json::Members fields = {{"userID", who.userID}};
    if (isOfAnotherArea) fields["areaType"] = *who.areaType;
    const auto receive = [](const Json& reply) { return reply["info"]; };
    send(isOfAnotherArea ? "0005_CT" : "120102", fields, receive, done, end);
}

void Requests::reqChild(Action done, RequestEnd end) {
    if (userModel().data.isCallChild) return done();
    send("150100", {}, takeChildren, done, end);
}

void Requests::reqChangeName(const ChangeName& change, Action done, RequestEnd end) {
    const ChildModel* child = userModel().child(change.childID);
    // Must come before the loop, which would otherwise find this very child and report its name as
    // taken. Neither `done` nor `end` is run on this path or after the toast.
    if (child && child->nickName == change.nickName) return;
    for (const auto& [id, other] : userModel().data.childs) {
        if (other.nickName == change.nickName) return NetView::instance().toast("已有孩子叫這個名字！");
    }
    const auto receive = [change](const Json& reply) {
        userModel().data.gold = reply["info"].count(1, userModel().data.gold);
        if (ChildModel* named = userModel().child(change.childID)) named->nickName = change.nickName;
    };
    send("150101", {{"childID", change.childID}, {"nickName", change.nickName}}, receive, done, end);
}

void Requests::reqUseProp(const UseProp& use, Callback<void(const PropUse&)> done, RequestEnd end) {
    if (userModel().getPropNumber(use.propID) <= 0) {
        NetView::instance().toast("道具不足");
        return end.onFailure();
    }
    const Json::Members fields = {{"propID", use.propID}, {"num", use.num}, {"attach", use.attach}};
    const auto receive = [use](const Json& reply) { return takePropUse(use.propID, reply["info"]); };
    send("050100", fields, receive, done, end);
}

void Requests::reqBefoRecharge(const Order& order, Callback<void(const std::string&)> done, RequestEnd end) {
    const RuntimeData& runtime = runtimeData();
    const Amount userID = userModel().data.userID;
    // Player 42 and index 3 give 42, a GUID and 3, joined by hyphens. The id is made here and not
    // read from the reply; the callback gets this same string.
    const std::string orderID = fmt::format("{}-{}-{}", userID, common::generalGUID(), order.index);
    const Json::Members fields = {{"userID", userID},
                                  {"channelID", runtime.channelID},
                                  {"areaType", runtime.areaType},
                                  {"deviceID", runtime.deviceID},
                                  {"orderID", orderID},
                                  {"productID", order.productID},
                                  {"productName", order.productName}};
    const auto receive = [orderID](const Json&) { return orderID; };
    send("000003_R", fields, receive, done, end);
}

void Requests::checkRecharge(const PaidOrders& orders, Callback<void(const Recharge&)> done, RequestEnd end) {
    const RuntimeData& runtime = runtimeData();
    const Json::Members fields = {
        {"userAccount", orders.userAccount}, {"channelID", runtime.channelID},
        {"cVer", RuntimeData::ver},          {"gameID", runtime.gameID},
        {"subAppID", runtime.subAppID},      {"orderList", fmt::format("{}", fmt::join(orders.orderList, ","))}};
    const auto receive = [](const Json& reply) { return takeRecharge(reply["info"]); };

    const Ref<Node> blocker = stage().add(ui::newMaskLayer());
    // The fields were gathered before the wait, so this sends the values of that moment. The mask
    // goes first, before the request is sent.
    const auto check = [=, this] {
        blocker->remove();
        send("990100", fields, receive, done, end);
    };
    after(rechargeCheckDelay, {*this, check});
}

void Requests::reqRestoreServant(const RestoreServant& restore, Action done, RequestEnd end) {
    const Json::Members fields = {{"servantID", restore.servantID},
                                  {"attackType", static_cast<int>(restore.attackType)},
                                  {"propID", restore.propID}};
    // The token is deducted when the reply is read, so a failed request leaves the local count as
    // it was.
    const auto receive = [restore](const Json&) {
        if (PropModel* token = userModel().prop(restore.propID)) --token->number;
    };
    send("100000", fields, receive, done, end);
}

void Requests::initServerTime() {
    if (runtimeData().isInGame) send("010104", {}, takeServerTime, Action(), {});
}

template <class Read, class Done>
void Requests::send(std::string cmd, Json::Members fields, Read read, Done done, RequestEnd end) {
    gNet().call(readThen({.cmd = std::move(cmd),
                          .data = std::move(fields),
                          .onFailure = std::move(end.onFailure),
                          .keepAlive = std::move(end.keepAlive)},
                         *this, std::move(read), std::move(done)));
}

}  // namespace tavorin

/*
 * Sends game requests one at a time and turns each reply into callbacks, a dialog or a change of
 * scene. A queued request is sent when it reaches the front, and its answer is then acknowledged,
 * refused or treated as lost. A success lets the next request go, while a failure empties the
 * whole queue. A success that could not be read soundly leads to a catch-up through `resync`, a
 * limited number of times in a row. Asynchronous requests and uploads pass beside the queue.
 */
#include "gamelib/gNet.h"

#include <ranges>

#include "data/runtimeData.h"
#include "data/storageData.h"
#include "engine/core/log.h"
#include "engine/io/folders.h"
#include "engine/loop/timers.h"
#include "gamelib/netModule.h"
#include "model/userModel.h"
#include "tools/timelib.h"

namespace tavorin {
namespace {

constexpr int statSuccess = 1;
constexpr int statBackToServerList = -5;
constexpr int statSessionLost = -6;

constexpr int asynchronousVersion = -999;
constexpr int lossesBeforeGivingUp = 5;
constexpr int catchUpsBeforeGivingUp = 3;
constexpr Milliseconds unsentDelay = 10ms;

constexpr std::string_view lossText = "網絡連接失敗!";
constexpr std::string_view badDataText = "數據異常!";
constexpr std::string_view restartText = "服務器連接失敗，請重啟游戲！";

NetView& view() {
    return NetView::instance();
}

// A reply made up here for showError(), which looks only at `stat`: -5 makes its OK open the
// server list.
Json backToServerList() {
    return Json::object({{"stat", statBackToServerList}});
}

Json withEnvelope(const NetCall& call) {
    const auto& player = userModel().data;
    Json record = call.data;
    record.set("cmd", call.cmd);
    record.set("session", player.session);
    record.set("guid", player.guid);
    record.set("cTime", timelib::getCurTime());
    if (call.isAsyn) {
        record.set("isAsyn", 1);
        record.set("hmVer", asynchronousVersion);
    } else {
        record.set("hmVer", player.hmVer);
        record.set("hmVer_RC", player.hmVer_RC);
    }
    return record;
}

/// Nothing for a request that was lost or whose reply does not decode.
std::optional<Json> readReply(std::string_view cmd, const HttpResponse& response) {
    netModule::printTip(cmd, netModule::Direction::reply);
    if (response.isError()) {
        logs::debug(fmt::format("服務器連接失敗 {}", response.error));
        return std::nullopt;
    }
    // A response that is no error ends the row of losses, even if it does not decode or belongs to
    // an asynchronous request.
    runtimeData().callNetError = 0;
    std::optional<Json> reply = runtimeData().codec.decode(response.body);
    if (reply) netModule::printMessage(*reply);
    if (!reply) logs::debug("數據異常");
    return reply;
}

/// What tells one request from another, the envelope aside.
Json requestOf(const NetCall& call) {
    // The envelope has to stay out because `cTime` is set anew for each sending, so a repeated
    // request would not equal the lost one.
    return Json(call.data).set("cmd", call.cmd);
}

void takeOverAlliance(const Json& reply) {
    if (!reply["uBase"].isArray()) return;
    auto& alliance = userModel().data.alliance;
    alliance.allianceID = reply["uBase"].integer(1);
    alliance.position = AlliancePosition{reply["uBase"].integer(2)};
}

void forgetConfiguration() {
    storageData().commonConfig.clear();
    storageData().getAreaConfig(runtimeData().areaType) = {};
    storageData().saveStroage();
}

/// Where no reply is watched: one that was never sent, and one of the asynchronous path, which shows nothing.
void acknowledgeUnwatched(const NetCall& call, const Json& reply) {
    // Both share one guard, so an exception from `ackFunc` also skips `doneFunc`.
    guarded([&] {
        call.ackFunc(reply);
        call.doneFunc(reply);
    });
}

void receiveAsynchronous(const NetCall& call, const HttpResponse& response) {
    view().hideLoading();
    const Json reply = readReply(call.cmd, response).value_or(Json());
    reply.integer("stat") == statSuccess ? acknowledgeUnwatched(call, reply) : guarded(call.onFailure);
    takeOverAlliance(reply);
}

}  // namespace

void Net::call(NetCall call) {
    call.isAsyn = call.isAsyn || (call.data.contains("isAsyn") && call.data["isAsyn"] == Json(1));
    if (call.isAsyn) return sendAsynchronous(std::move(call));

    // A request that has an `errFunc` is never sent again, even when the owner of that function has ended meanwhile.
    if (call.errFunc) call.errFunc = {*this, call.errFunc};
    requestQueue_.push_back(std::move(call));
    ++queuedCount_;
    if (requestQueue_.size() == 1) sendQueued();
}

void Net::sendQueued() {
    const NetCall& call = requestQueue_.front();
    if (call.isLoading) showLoading();
    if (call.isSend) {
        netModule::request(withEnvelope(call),
                           {*this, [this](const HttpResponse& response) { receiveQueued(response); }});
    } else {
        after(unsentDelay, {*this, [this] { finishUnsent(); }});
    }
}

void Net::finishUnsent() {
    // The queue is emptied before the callbacks, so a request made by `ackFunc` finds it idle and
    // is sent at once. Those that waited behind this one end here as failed.
    const std::deque<NetCall> calls = std::exchange(requestQueue_, {});
    acknowledgeUnwatched(calls.front(), Json());
    hideLoading();
    for (const NetCall& dropped : calls | std::views::drop(1)) guarded(dropped.onFailure);
}

void Net::receiveQueued(const HttpResponse& response) {
    const std::optional<Json> reply = readReply(requestQueue_.front().cmd, response);
    // From the first look at it: the envelope of a success must be read as soundly as the rest.
    const Json::Watch watch;
    if (reply) return handleReply(*reply, watch);
    if (response.isError()) return handleLoss();
    fail(badDataText, backToServerList());
}

void Net::handleLoss() {
    lastLost_ = requestOf(requestQueue_.front());
    // The fifth loss in a row gives up; after each of the four before it, the count is still below
    // 5 and the OK runs `onOk`.
    if (++runtimeData().callNetError >= lossesBeforeGivingUp) return fail(lossText, backToServerList());
    // Copied, because fail() empties the queue before the player can press OK. A repeated request
    // joins the end of the queue and counts as a new one.
    const auto onOk = [this, lost = requestQueue_.front()] {
        if (!lost.errFunc) return call(lost);
        lost.errFunc(Json::object({{"stat", statBackToServerList}, {"msg", lossText}}));
    };
    fail(lossText, Json(), {*this, onOk});
}

// The request is still at the front here, which the comparison with `lastLost_` needs and which
// lets fail() run its `onFailure`. That comparison also clears `lastLost_`, so one loss can mark
// at most one later reply as the answer to a repetition.
void Net::handleReply(const Json& reply, const Json::Watch& watch) {
    if (reply.flag("docUpdate")) {
        forgetConfiguration();
        return fail(restartText, backToServerList());
    }
    // A refusal of what was lost before may mean that the server did it then.
    const bool isRetry = std::exchange(lastLost_, Json()) == requestOf(requestQueue_.front());
    switch (reply.integer("stat")) {
        case statSuccess: return acknowledge(reply, watch);
        case statSessionLost: onSessionLost(); return fail(restartText, reply);
        // The refusal's own `stat` goes on to showError(): with -5 the OK opens the server list,
        // and neither `errFunc` nor the catch-up runs.
        default: {
            const auto onOk = [this, isRetry, refused = requestQueue_.front()](const Json& refusal) {
                refused.errFunc(refusal);
                if (isRetry) catchUp();
            };
            return fail(reply.text("msg", badDataText), reply, {*this, onOk});
        }
    }
}

void Net::acknowledge(const Json& reply, const Json::Watch& watch) {
    auto& player = userModel().data;
    // Taken over before the next request is sent, since withEnvelope() puts these versions in it.
    // A reply without them leaves them as they were.
    player.hmVer = reply.amount("hmVer", player.hmVer);
    player.hmVer_RC = reply.amount("hmVer_RC", player.hmVer_RC);
    takeOverAlliance(reply);

    const std::string digest = reply.text("ver_a", player.ver);
    // While `ver` is empty any digest is accepted; after that it has to stay the same. The check
    // comes before the request leaves the queue, so that a mismatch ends it with `onFailure`
    // instead of `ackFunc`.
    if (!player.ver.empty() && digest != player.ver) return fail(restartText, backToServerList());
    player.ver = digest;

    // Moved out whole, so that the callbacks and `keepAlive` last until this method ends. The next
    // request leaves before these callbacks run, so what they queue comes after those already
    // waiting.
    const NetCall answered = std::move(requestQueue_.front());
    requestQueue_.pop_front();
    if (!isIdle()) sendQueued();
    const int reportsBefore = damageReports_;
    guarded([&] {
        answered.ackFunc(reply);
        if (!watch.hasMisread(reply)) answered.doneFunc(reply);
    });
    hideLoading();
    // The server has done the work, but what it said of it could not all be read.
    if (watch.hasMisread(reply)) return reportDamage(answered.cmd);
    // A catch-up asks one thing after another until it is through, so a sound success with nothing after it ends the
    // row of catch-ups, unless a kept reply that it read was damaged.
    if (isIdle() && damageReports_ == reportsBefore) catchUps_ = 0;
}

bool Net::readKept(std::string_view cmd, const Json& kept, const std::function<void()>& read) {
    const Json::Watch watch;
    guarded(read);
    if (!watch.hasMisread(kept)) return true;
    // Reported once: the acknowledgement in which it may have been read does not find it again.
    watch.forget();
    reportDamage(cmd);
    return false;
}

void Net::reportDamage(std::string_view cmd) {
    logs::debug(fmt::format("數據異常 {}", cmd));
    ++damageReports_;
    // A server whose every answer is damaged would be caught up with for ever.
    if (catchUps_ >= catchUpsBeforeGivingUp) {
        catchUps_ = 0;
        return showFatalError(badDataText);
    }
    showError(badDataText, Json(), {*this, [this] { catchUp(); }});
}

void Net::catchUp() {
    ++catchUps_;
    resync();
}

// Ends the request under way and all that wait behind it. Taking them out first leaves the queue
// empty, so a request made by an `onFailure` is not dropped along with them.
void Net::fail(std::string_view text, const Json& reply, ReplyCallback onOk) {
    const std::deque<NetCall> dropped = std::exchange(requestQueue_, {});
    guarded([&] { showError(text, reply, std::move(onOk)); });
    hideLoading();
    for (const NetCall& call : dropped) guarded(call.onFailure);
}

void Net::sendAsynchronous(NetCall call) {
    if (!call.isSend) {
        after(unsentDelay, {*this, [call] { acknowledgeUnwatched(call, Json()); }});
        return;
    }
    netModule::request(withEnvelope(call),
                       {*this, [call](const HttpResponse& response) { receiveAsynchronous(call, response); }});
}

void Net::showLoading() {
    view().showLoading();
}

void Net::hideLoading() {
    view().hideLoading();
}

// `callback` runs only for a reply whose `stat` is neither -5 nor -6. handleLoss() passes a null
// reply for that reason, so that the OK reaches its retry.
void Net::showError(std::string_view text, const Json& reply, ReplyCallback callback) {
    const auto onOk = [reply, callback] {
        switch (reply.integer("stat")) {
            case statBackToServerList: return view().gotoScene("default.routeView");
            case statSessionLost: return view().gotoScene("default.loginView");
            default: return callback(reply);
        }
    };
    view().showFailure(text, {*this, onOk});
}

void Net::showFatalError(std::string_view text) {
    showError(text, backToServerList());
}

void Net::upload(Upload upload) {
    showLoading();
    const Settings& settings = runtimeData().settings;
    // The name is cut at its first dot: `output.txt` gives `output`, and a name without a dot
    // stays whole, as find() then returns `npos`.
    const std::string info = fmt::format("{};{};{}", upload.filename.substr(0, upload.filename.find('.')),
                                         runtimeData().areaType, userModel().data.userID);
    const auto onResponse = [this, onComplete = upload.onComplete](const HttpResponse& response) {
        const bool isUploaded = response.status == 200;
        view().toast(isUploaded ? "上傳成功！" : "上傳失敗！");
        hideLoading();
        if (isUploaded) onComplete();
    };
    http().upload({.method = HttpMethod::post,
                   .url = settings.testNet ? settings.testLogUrl : settings.logUrl,
                   .headers = {{"info", info}, {"Content-Type", "binary"}},
                   .deadline = exchangeDeadline},
                  folders().documents / upload.filename, {*this, onResponse});
}

}  // namespace tavorin

#include "sdks/model/netMod.h"

#include "data/runtimeData.h"
#include "engine/core/log.h"
#include "gamelib/netModule.h"
#include "sdks/sdk.h"
#include "sdks/sdkView.h"

namespace tavorin::netMod {
namespace {

constexpr std::string_view emptyReplyText = "數據異常！";
constexpr std::string_view badReplyText = "數據錯誤！";

Json clientIdentity() {
    return Json::object({{"gameID", sdk().getGameID()},
                         {"channelID", sdk().getChannel()},
                         {"subAppID", sdk().getSubAppID()},
                         {"cVer", RuntimeData::ver}});
}

/// The body is never logged, since it may hold a password or a token.
void post(const std::string& cmd, const std::string& url, std::string body,
          std::function<void(const HttpResponse&)> then) {
    sdkView().showLoading();
    netModule::printTip(cmd);
    logs::debug(url);
    const auto onResponse = [cmd, then = std::move(then)](const HttpResponse& response) {
        netModule::printTip(cmd, netModule::Direction::reply);
        sdkView().hideLoading();
        then(response);
    };
    http().post(url, std::move(body), {sdk(), onResponse});
}

/// Returns what went wrong, for the question that offers to fetch again: a reply that came but cannot be read, as one
/// under another cipher key, is no failure of the network.
std::string_view reportRouteFailure(const HttpResponse& response) {
    if (response.isError()) {
        sdk().submitOlExtraEvent(OnlineEvent::routeFailed, "網絡連接錯誤");
        return "網絡連接錯誤";
    }
    const std::string_view text = response.body.empty() ? emptyReplyText : badReplyText;
    sdk().submitOlExtraEvent(OnlineEvent::routeFailed, std::string(text));
    sdkView().toast(text);
    return text.substr(0, text.rfind("！"));
}

std::optional<AccountReply> parseAccountReply(const Json& reply) {
    AccountReply account{.guid = reply["info"].text(1), .uid = reply["info"].text(2)};
    if (account.guid.empty()) return std::nullopt;
    if (const Json& special = reply["special"]; special.isArray()) {
        account.special = {.isTestAccount = special.integer(1), .isOperation = special.integer(2)};
    }
    return account;
}

void receiveAccountReply(const HttpResponse& response, const AccountCall& call) {
    const auto fail = [&](std::string_view text) { sdkView().showMessage(text, call.errListener); };
    if (response.isError()) return fail("網絡連接錯誤！");
    const std::string text = runtimeData().codec.unaes(response.body);
    if (text.empty()) return fail(emptyReplyText);
    const Json reply = Json::parse(text).value_or(Json());
    if (reply.integer("stat") != 1) return fail(reply.text("msg", badReplyText));
    const std::optional<AccountReply> account = parseAccountReply(reply);
    if (!account) return fail(badReplyText);
    call.listener(*account);
}

void callAccountService(const std::string& cmd, Json record, AccountCall call) {
    const RuntimeData& runtime = runtimeData();
    record.merge(clientIdentity());
    record.merge(Json::object({{"cmd", cmd},
                               {"deviceID", runtime.deviceID},
                               {"idfa", runtime.idfa},
                               {"deviceType", runtime.deviceType},
                               {"deviceOS", runtime.deviceOS}}));
    post(cmd, sdk().userCenterUrl(), runtime.codec.withoutCompression().encodeRequest(record),
         [call = std::move(call)](const HttpResponse& response) { receiveAccountReply(response, call); });
}

}  // namespace

void callRoute(const std::string& url, Callback<void(const RouteData&)> completion) {
    post("Route", url, runtimeData().codec.encodeRequest(clientIdentity()),
         [url, completion](const HttpResponse& response) {
             // A refusal's body is the server's and not the route, as for game commands.
             const std::optional<RouteData> route =
                 response.isError() ? std::nullopt
                                    : parseRouteData(runtimeData().codec.decode(response.body).value_or(Json()));
             if (route) return completion(*route);
             const std::string_view failure = reportRouteFailure(response);
             sdkView().showQuestion(fmt::format("{},是否重新連接？", failure),
                                    {sdk(), [url, completion] { callRoute(url, completion); }},
                                    {sdk(), [] { device().requestExit(); }});
         });
}

void reqRegister(const std::string& userName, const std::string& password, AccountCall call) {
    callAccountService("Register",
                       Json::object({{"userName", userName}, {"firstPwd", password}, {"secondPwd", password}}),
                       std::move(call));
}

void reqLogin(const std::string& userName, const std::string& password, AccountCall call) {
    callAccountService("Login", Json::object({{"userName", userName}, {"passWord", password}}), std::move(call));
}

void reqLoginVerify(const std::string& uid, const std::string& token, AccountCall call) {
    callAccountService("LoginVerify", Json::object({{"uid", uid}, {"token", token}}), std::move(call));
}

}  // namespace tavorin::netMod

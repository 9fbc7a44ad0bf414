#include "sdks/sdk.h"

#include <fmt/format.h>

#include "data/runtimeData.h"
#include "engine/loop/systemEvents.h"
#include "engine/loop/timers.h"
#include "gamelib/gNet.h"
#include "model/userModel.h"
#include "sdks/channel/baseChannel.h"
#include "sdks/sdkView.h"

namespace tavorin {
namespace {

constexpr Milliseconds loginDelay = 300ms;
constexpr std::string_view withheldAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr int firstFemaleFigure = 1000;

/// The game library sends these with its requests, and reads them from the run-time data.
void publishIdentities(const NativeBridge& bridge) {
    RuntimeData& runtime = runtimeData();
    if (!runtime.settings.isOurSDK) {
        runtime.channelID = bridge.getChannelID();
        runtime.gameID = bridge.getGameID();
    }
    if (bridge.getSubAppID) runtime.subAppID = bridge.getSubAppID();
    if (!bridge.getDeviceID) return;
    if (std::string idfa = bridge.getDeviceID(); idfa != withheldAdvertisingId) runtime.idfa = std::move(idfa);
}

AreaEntry currentArea() {
    const AreaEntry* entry = runtimeData().getAreaConfig();
    return entry ? *entry : AreaEntry{.areaType = runtimeData().areaType};
}

Json readProgress(const std::function<std::string()>& operation) {
    const Json progress = operation ? Json::parse(operation()).value_or(Json()) : Json();
    return progress.isObject() ? progress : Json::object();
}

NativeRoleReport describeRole(const std::string& uid, RoleReport type) {
    const auto& player = userModel().data;
    const AreaEntry area = currentArea();
    return {.uid = uid,
            .userID = player.userID,
            .nickName = player.nickName,
            .officeLV = player.officeLV,
            .appName = runtimeData().appName,
            .zoneID = area.areaType,
            .zoneName = area.name,
            .serverID = area.areaType,
            .serverName = area.name,
            .type = static_cast<int>(type),
            .roleCreateTime = player.roleCreateTime,
            .gender = player.figureID >= firstFemaleFigure ? "女" : "男",
            .influence = userModel().getInfluence(),
            .vipLV = player.vipLV,
            .gold = player.gold,
            .allianceID = player.alliance.allianceID,
            .allianceName = player.alliance.allianceName.empty() ? "無" : player.alliance.allianceName};
}

}  // namespace

Sdk::Sdk(NativeBridge nativeBridge)
    : bridge(std::move(nativeBridge)), channel_(isOurSDK() ? makeDefaultChannel() : makeSdkChannel()) {
    if (!isOurSDK() && !bridge.hasChannel()) {
        throw std::runtime_error("this build has no distribution channel, so the setting \"isOurSDK\" must be 1");
    }
    publishIdentities(bridge);
    gNet().onSessionLost = {*this, [this] { dropRouteData(); }};
}

Sdk::~Sdk() = default;

void Sdk::init() {
    const DeviceKind kind = runtimeData().settings.device;
    if (kind == DeviceKind::android || kind == DeviceKind::desktop) {
        systemEvents().backKey.connect({*this, [this] { pressBack(); }});
    }
    channel_->init(other().isReview);
}

void Sdk::pressBack() {
    if (isLordBoxFaile) return;
    if (sdkView().isCurrentScene("home.rechargeView") || sdkView().isCurrentScene("active.activeView")) return;
    channel_->appExit();
}

const RouteSettings& Sdk::other() const {
    static const RouteSettings defaults;
    return routeData_ ? routeData_->other : defaults;
}

std::string Sdk::getRouteUrl() const {
    const Settings& settings = runtimeData().settings;
    const std::string_view suffix = settings.testLordBox ? "-1" : userModel().routeChange ? "-10" : "";
    return fmt::format("{}{}.aspx", settings.lineUrl, suffix);
}

void Sdk::requestRouteData(Callback<void(const RouteData&)> completion) {
    if (routeData_) return completion(RouteData(*routeData_));  // A copy, since the completion may drop ours.
    submitOlExtraEvent(OnlineEvent::routeAsked);
    netMod::callRoute(getRouteUrl(),
                      {*this, [this, completion](const RouteData& route) { acceptRoute(route, completion); }});
}

void Sdk::acceptRoute(const RouteData& route, const Callback<void(const RouteData&)>& completion) {
    submitOlExtraEvent(OnlineEvent::routeReceived);
    routeData_ = route;
    userCenterUrl_ = route.other.ucUrl;
    if (checkVersion_ && route.other.ver && !checkVersion_(*route.other.ver)) return;
    completion(route);
    if (std::exchange(isFirstGetRoute_, false)) fistGetRouteFunc_();
}

bool Sdk::isOurSDK() const {
    return runtimeData().settings.isOurSDK;
}

void Sdk::login(bool isAuto) {
    if (sdkView().isCurrentScene("default.loginView")) {
        after(loginDelay, {*this, [this, isAuto] { channel_->login(isAuto); }});
    } else {
        after(loginDelay, {*this, [isAuto] { sdkView().gotoLoginScene(isAuto); }});
    }
}

void Sdk::setLogoutComplete(Action onLogout) {
    channel_->setSdkLogout(std::move(onLogout));
}

void Sdk::logout() const {
    if (bridge.logout) bridge.logout();
}

bool Sdk::isCanShowUserCenter() const {
    return bridge.showUserCenter && (!bridge.isCanShowUserCenter || bridge.isCanShowUserCenter());
}

void Sdk::setUID(std::string uid) {
    channel_->uid = std::move(uid);
}

const std::string& Sdk::getUID() const {
    return channel_->uid;
}

int Sdk::getChannel() const {
    return runtimeData().channelID;
}

int Sdk::getGameID() const {
    return runtimeData().gameID;
}

const std::string& Sdk::getSubAppID() const {
    return runtimeData().subAppID;
}

void Sdk::lordBoxByIndex(int index, const std::string& orderID, Callback<void(const std::vector<std::string>&)> done) {
    const Product& product = productList.at(index - 1);
    const RuntimeData& runtime = runtimeData();
    const auto& player = userModel().data;
    const AreaEntry area = currentArea();
    const Json extension = Json::object({{"areaType", runtime.areaType},
                                         {"userID", player.userID},
                                         {"deviceID", runtime.deviceID},
                                         {"cVer", RuntimeData::ver},
                                         {"idfa", runtime.idfa},
                                         {"gameID", getGameID()},
                                         {"subAppID", getSubAppID()},
                                         {"orderID", orderID}});
    channel_->lordBox({.productID = product.id,
                       .productName = std::string(product.productName),
                       .productDesc = std::string(product.productName),
                       .price = product.price,
                       .extension = extension.dump(),
                       .chUrl = getChURL(),
                       .uid = getUID(),
                       .roleID = player.userID,
                       .zoneID = area.areaType,
                       .serverID = area.areaType,
                       .roleName = player.nickName,
                       .roleLevel = player.officeLV,
                       .serverName = area.name},
                      {*this, [orderID, done] { done({orderID}); }});
}

void Sdk::goStore() const {
    if (bridge.goStore) bridge.goStore();
}

void Sdk::submitExtraData(RoleReport type) const {
    if (!runtimeData().isInGame || (runtimeData().isIOS() && type >= RoleReport::left)) return;
    const bool isNewType = type >= RoleReport::prisonOpened && type <= RoleReport::chatSent;
    const auto& submit = isNewType ? bridge.submitExtraData_new : bridge.submitExtraData;
    if (submit) submit(describeRole(getUID(), type));
}

void Sdk::submitOlExtraEvent(OnlineEvent code, const std::string& message) const {
    if (bridge.submitOlExtraEvent) bridge.submitOlExtraEvent(static_cast<int>(code), message);
}

Json Sdk::getRunProgress() const {
    return readProgress(bridge.getRunProgress);
}

Json Sdk::getLastProgress() const {
    return readProgress(bridge.getLastProgress);
}

}  // namespace tavorin

#include "scene/default/routeViewModel.h"

#include "data/runtimeData.h"
#include "data/storageData.h"
#include "gamelib/configSync.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/navigation.h"
#include "model/roleSnapshot.h"
#include "model/userModel.h"
#include "sdks/sdk.h"
#include "tools/timelib.h"

namespace tavorin::login {
namespace {

enum class RegistrationStatus { refused, made };

constexpr std::string_view registrationCmd = "010101_N";
constexpr std::string_view roleLoginCmd = "010102";

/// `fields` and what every role request tells of the account and the client.
Json::Members withIdentity(Json::Members fields) {
    fields.insert({{"guid", userModel().data.guid},
                   {"gameID", sdk().getGameID()},
                   {"subAppID", sdk().getSubAppID()},
                   {"channelID", sdk().getChannel()},
                   {"cVer", RuntimeData::ver}});
    return fields;
}

Json::Members withDevice(Json::Members fields) {
    const RuntimeData& runtime = runtimeData();
    fields.insert({{"deviceType", runtime.deviceType},
                   {"deviceOS", runtime.deviceOS},
                   {"deviceVer", runtime.deviceVer},
                   {"deviceID", runtime.deviceID},
                   {"idfa", runtime.idfa},
                   {"isOperation", runtime.isOperation}});
    return withIdentity(std::move(fields));
}

ReplyCallback reportFailure(OnlineEvent event) {
    return {sdk(), [event](const Json& reply) { sdk().submitOlExtraEvent(event, reply.text("msg")); }};
}

void settleInArea(GameTime serverTime) {
    RuntimeData& runtime = runtimeData();
    runtime.isInGame = true;
    runtime.setAreaType(runtime.areaType);
    storageData().saveLastArea(runtime.areaType);
    storageData().saveStroage();
    timelib::setCurTime(serverTime);
}

}  // namespace

AreaState effectiveState(const AreaEntry& area) {
    return area.state.value_or(runtimeData().getOtherState());
}

std::vector<std::vector<AreaEntry>> RouteViewModel::getAreaListPages() const {
    std::vector<std::vector<AreaEntry>> pages;
    if (!runtimeData().routeData) return pages;
    for (const AreaEntry& area : runtimeData().routeData->url) {
        if (pages.empty() || pages.back().size() == pageNum) pages.emplace_back();
        pages.back().push_back(area);
    }
    return pages;
}

RouteViewModel::LastLogin RouteViewModel::getLastLogin() const {
    const AreaEntry* held = runtimeData().getAreaConfig();
    if (!held) return {};
    return {.name = held->name, .state = effectiveState(*held), .areaType = held->areaType};
}

const AreaEntry* RouteViewModel::getShownArea() const {
    const auto& route = runtimeData().routeData;
    if (!route || route->url.empty()) return nullptr;
    if (const AreaEntry* held = runtimeData().getAreaConfig()) return held;
    const AreaEntry* usual = route->other.defaultArea ? route->findArea(*route->other.defaultArea) : nullptr;
    return usual ? usual : &route->url.back();
}

std::optional<std::string> RouteViewModel::getMaintenanceTips() const {
    // The state of the whole route only colours the list.
    const AreaEntry* held = runtimeData().getAreaConfig();
    if (!held || held->state != AreaState::maintenance) return std::nullopt;
    const std::string& tips = held->tips.empty() ? runtimeData().other().tips : held->tips;
    return tips.empty() ? "當前區服正在維護中...." : tips;
}

void RouteViewModel::reqRole(Action onNoRole, Action onHasRole, Action onStart) {
    const auto receive = [onNoRole, onHasRole, onStart](const Json& reply) {
        const Row& info = reply["info"];
        if (!info[1].toNumber() || !info[2].toNumber()) return gNet().showError("數據錯誤！", reply);
        settleInArea(info.amount(2));
        sdk().submitOlExtraEvent(OnlineEvent::roleQueryAnswered);
        if (info.number(1) == 0) return onNoRole();
        onStart();
        onHasRole();
    };
    call({.cmd = "010100",
          .data = withIdentity({{"recentTask", sdk().getLastProgress()}, {"runingTask", sdk().getRunProgress()}}),
          .ackFunc = {*this, receive},
          .errFunc = reportFailure(OnlineEvent::roleQueryFailed)});
}

void RouteViewModel::reqRoleReg(Registration role, Action onDone) {
    sdk().submitOlExtraEvent(OnlineEvent::registrationAsked);
    if (role.nickName == lastName_) {
        gUI::toast("該昵稱已存在");
        return;
    }
    call({.cmd = std::string(registrationCmd),
          .data = withDevice({{"nickName", role.nickName}, {"figureID", role.figureID}}),
          .ackFunc = {*this, [this, role, onDone](const Json& reply) { receiveRegistration(reply, role, onDone); }},
          .errFunc = reportFailure(OnlineEvent::registrationFailed)});
}

void RouteViewModel::receiveRegistration(const Json& reply, const Registration& role, const Action& onDone) {
    const RegistrationStatus status{reply["status"].integer(1, -1)};
    if (status == RegistrationStatus::made) {
        role.onStart();
        lastName_.reset();
        enterRole(reply, Arrival::created, onDone);
    } else if (status == RegistrationStatus::refused) {
        gUI::toast(reply["status"].text(2));
        lastName_ = role.nickName;
    }
}

void RouteViewModel::reqRoleLogin(Action onDone) {
    sendRoleLogin(Arrival::returning, std::move(onDone));
}

void RouteViewModel::reqRoleRefresh(Action onDone) {
    sendRoleLogin(Arrival::refreshed, std::move(onDone));
}

void RouteViewModel::sendRoleLogin(Arrival arrival, Action onDone) {
    call({.cmd = std::string(roleLoginCmd),
          .data = withDevice({{"timeOut", 0}}),
          .ackFunc = {*this, [this, arrival, onDone](const Json& reply) { enterRole(reply, arrival, onDone); }}});
}

void RouteViewModel::enterRole(const Json& reply, Arrival arrival, Action onDone) {
    userModel().data.session = reply.text("session");
    const auto fillState = [this, reply, arrival, onDone] {
        bool isMapped = false;
        // The rule tables may have been fetched meanwhile, so the role is read from the reply kept until then.
        const bool isSound = gNet().readKept(arrival == Arrival::created ? registrationCmd : roleLoginCmd, reply,
                                             [&] { isMapped = roleDataMapping(reply); });
        if (!isMapped) return onBadSnapshot();
        if (arrival == Arrival::created) sdk().submitExtraData(RoleReport::created);
        if (arrival != Arrival::refreshed) sdk().submitExtraData(RoleReport::entered);
        // A damaged catch-up is followed by the next one, which opens the screen once the role could be read.
        if (isSound || arrival != Arrival::refreshed) onDone();
    };
    configSync::checkConfigTotalVer(reply.text("ver_a"), {*this, fillState});
}

void catchUpWithServer() {
    if (!runtimeData().isInGame) return;
    const Ref<RouteViewModel> model = make<RouteViewModel>();
    model->reqRoleRefresh({*model, gFunc::reopenShown});
}

}  // namespace tavorin::login

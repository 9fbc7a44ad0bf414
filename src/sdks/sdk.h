#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "data/routeData.h"
#include "gamelib/roleReport.h"
#include "sdks/model/netMod.h"
#include "sdks/nativeBridge.h"
#include "sdks/products.h"

namespace tavorin {

class BaseChannel;

/// The steps of the login road that the distribution channel is told of.
enum class OnlineEvent {
    registrationAsked = 150,
    registrationFailed = 154,
    routeAsked = 300,
    routeReceived = 302,
    routeFailed = 304,
    enterPressed = 310,
    roleQueryAnswered = 312,
    roleQueryFailed = 314,
};

/// The one way to the channel that this build serves: own accounts, or a distribution channel's SDK.
/// Made after `runtimeData` and `gNet`.
class Sdk : public Module<Sdk> {
public:
    /// Throws `std::runtime_error` when the settings ask for a distribution channel and the bridge has none.
    explicit Sdk(NativeBridge nativeBridge = {});
    ~Sdk();

    const NativeBridge bridge;
    /// True while the alert of a failed payment shows. It blocks the back key.
    bool isLordBoxFaile = false;
    /// With own accounts: logs the stored account in, or opens the account box. That ends in `setUID` and
    /// `reportLogin`.
    Callback<void(bool isAuto)> showOwnLogin;

    // Start-up.
    /// Starts the channel and listens for the back key. Once per run; on iOS, after the route data was fetched.
    void init();
    void setSdkInitComplete(Action onReady) { sdkInitComplete_ = std::move(onReady); }
    /// Gets the newest client version of every fetched route that names one. False stops there.
    void setCheckVersion(Callback<bool(double ver)> check) { checkVersion_ = std::move(check); }
    /// Runs after the first route data of the run has been handed out.
    void setFistGetRouteFunc(Action action) { fistGetRouteFunc_ = std::move(action); }
    void reportReady() const { sdkInitComplete_(); }

    // Route data.
    /// Hands out the held route data at once, or fetches it.
    void requestRouteData(Callback<void(const RouteData&)> completion);
    const std::optional<RouteData>& routeData() const { return routeData_; }
    void dropRouteData() { routeData_.reset(); }
    std::string getRouteUrl() const;
    const std::string& userCenterUrl() const { return userCenterUrl_; }
    std::string getGameUpdataURL() const { return other().updateUrl; }
    std::string getChURL() const { return other().chUrl.empty() ? "DEFAULT" : other().chUrl; }
    /// 1 is the reduced mode.
    int isTiaoGuo() const { return other().tiaoguo; }
    /// True forces the sound off.
    bool isOpenSound() const { return other().isOpenSound; }
    int isOpenPrisonerAction() const { return other().prisonerAction; }

    // Accounts.
    bool isOurSDK() const;
    /// After 300 ms: the channel's login when the login scene is the current one, else that scene.
    void login(bool isAuto = false);
    void setSdkLoginComplete(Callback<void(const AccountReply&)> onLogin) { sdkLoginComplete_ = std::move(onLogin); }
    void reportLogin(const AccountReply& reply) const { sdkLoginComplete_(reply); }
    /// For a logout inside the distribution channel's SDK. Let `sdk()` own it if it must outlive a scene.
    void setLogoutComplete(Action onLogout);
    void logout() const;
    bool isSupportLogout() const { return bridge.isSupportLogout && bridge.isSupportLogout(); }
    bool isCanShowUserCenter() const;
    void setUID(std::string uid);
    const std::string& getUID() const;

    int getChannel() const;
    int getGameID() const;
    const std::string& getSubAppID() const;

    // Payment.
    static std::span<const Product> getProductList() { return productList; }
    /// Pays for the product at `index`, counted from 1. `done` gets the orders for the server's payment check.
    void lordBoxByIndex(int index, const std::string& orderID,
                        Callback<void(const std::vector<std::string>& orderList)> done);
    void goStore() const;

    // Telemetry.
    void submitExtraData(RoleReport type) const;
    void submitOlExtraEvent(OnlineEvent code, const std::string& message = "") const;
    /// Always an object.
    Json getRunProgress() const;
    Json getLastProgress() const;

private:
    const RouteSettings& other() const;
    void acceptRoute(const RouteData& route, const Callback<void(const RouteData&)>& completion);
    void pressBack();

    RoleReporter reporter_{{*this, [this](RoleReport type) { submitExtraData(type); }}};
    std::unique_ptr<BaseChannel> channel_;
    std::optional<RouteData> routeData_;
    std::string userCenterUrl_;
    bool isFirstGetRoute_ = true;
    Action fistGetRouteFunc_;
    Action sdkInitComplete_;
    Callback<bool(double)> checkVersion_;
    Callback<void(const AccountReply&)> sdkLoginComplete_;
};

inline Sdk& sdk() {
    return Sdk::instance();
}

inline const NativeBridge& nativeBridge() {
    return sdk().bridge;
}

}  // namespace tavorin

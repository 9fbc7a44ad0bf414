#include "data/runtimeData.h"
#include "data/storageData.h"
#include "engine/audio/audio.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "sdks/sdk.h"

namespace tavorin::login {
namespace {

void enterAccount(const AccountReply& account) {
    // Without word from the account service, an account keeps its own rights but never inherits another's.
    if (account.special || account.guid != storageData().userData.guid) {
        const AccountReply::Special rights = account.special.value_or(AccountReply::Special{});
        runtimeData().isTestAccount = rights.isTestAccount;
        runtimeData().isOperation = rights.isOperation;
    }
    userModel().init();
    userModel().setGuid(account.guid);
    gFunc::gotoScene("default.routeView");
}

void leaveAccount() {
    sdk().submitExtraData(RoleReport::left);
    sdk().login(false);
}

/// The title screen, on which the channel logs an account in.
class LoginView final : public View<> {
    void create() override {
        if (!params_.noGetRoute) sdk().dropRouteData();
        runtimeData().isInGame = false;
        sdk().setLogoutComplete({sdk(), leaveAccount});
        sdk().setSdkLoginComplete({*this, enterAccount});
        sdk().requestRouteData({sdk(), [isAuto = params_.isAutoLogin](const RouteData& route) {
                                    runtimeData().routeData = route;
                                    sdk().login(isAuto);
                                }});
    }
};

const SceneEntry<LoginView> entry{"default.loginView"};

}  // namespace
}  // namespace tavorin::login

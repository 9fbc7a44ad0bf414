#include "data/runtimeData.h"
#include "data/storageData.h"
#include "engine/audio/audio.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/default/titleScreen.h"
#include "scene/home/home/homeView.h"
#include "sdks/sdk.h"
#include "ui/ui.h"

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
        constexpr double skySpeed = 1;
        add(make<TitleScreen>(skySpeed))->f("gRoute")->isVisible = false;
        startLogin();
        if (sdk().routeData() && (sdk().isTiaoGuo() == 1 || sdk().isOpenSound())) audio().setMasterVolume(0);
        if (!runtimeData().isIOS()) addAccountButton();
    }

    void startLogin() {
        if (!params_.noGetRoute) sdk().dropRouteData();
        runtimeData().isInGame = false;
        sdk().setLogoutComplete({sdk(), leaveAccount});
        sdk().setSdkLoginComplete({*this, enterAccount});
        sdk().requestRouteData({*this, [this](const RouteData& route) {
                                    runtimeData().routeData = route;
                                    home::decodeMansionAhead();
                                    sdk().login(params_.isAutoLogin);
                                }});
    }

    void addAccountButton() {
        const Action logIn{*this, [] { sdk().login(false); }};
        add(ui::newButton({.image = "assets/image/button/btn4.png", .onRelease = logIn}), {375, 1107});
        add(newImage("assets/image/title/title169.png"), {375, 1103});
    }
};

const SceneEntry<LoginView> entry{"default.loginView"};

}  // namespace
}  // namespace tavorin::login

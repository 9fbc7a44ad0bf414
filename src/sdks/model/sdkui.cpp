#include "sdks/model/sdkui.h"

#include "engine/display/scenes.h"
#include "gamelib/gUI/toast.h"
#include "sdks/model/accountBox.h"
#include "sdks/sdk.h"

namespace tavorin::sdkui {

void showView(bool isAuto) {
    constexpr std::string_view boxName = "accountBox";
    if (scenes().currentName() != "default.loginView") return;

    const auto& current = storageData().currentAccount;
    if (isAuto && current && !current->password.empty()) {
        signIn(Mode::login, *current, {}, {sdk(), [] { showView(false); }});
    } else if (!scenes().current()->find(boxName)) {
        scenes().current()->insertWithTag(boxName, make<AccountBox>(current ? Mode::login : Mode::registration));
    }
}

void signIn(Mode mode, const StoredAccount& account, Action onSuccess, Action onRefusal) {
    const auto accept = [mode, account, onSuccess](const AccountReply& reply) {
        storageData().rememberAccount(account);
        sdk().setUID(reply.uid);
        gUI::toast(mode == Mode::registration ? "注冊成功！" : "登錄成功！");
        sdk().reportLogin(reply);
        onSuccess();
    };
    const auto request = mode == Mode::registration ? netMod::reqRegister : netMod::reqLogin;
    request(account.name, account.password, {.listener = {sdk(), accept}, .errListener = std::move(onRefusal)});
}

}  // namespace tavorin::sdkui

#include "data/runtimeData.h"
#include "data/storageData.h"
#include "engine/crypto/crypto.h"
#include "frame/server.h"
#include "gamelib/gFunc/randomNames.h"
#include "gamelib/navigation.h"
#include "rig/rig.h"
#include "scene/default/routeViewModel.h"
#include "sdks/sdk.h"

namespace tavorin::rig {
namespace {

constexpr std::string_view home = "home.homeView";

/// Stands in for a home that the client does not have.
class BareScene final : public Scene {
    void create() override {}
};

std::string randomWord() {
    return crypto::toHex(crypto::randomBytes(6));
}

void chooseArea(Role role, const login::RouteViewModel& route) {
    const AreaEntry* area = runtimeData().getAreaConfig(role == Role::fresh ? server::freshArea : server::veteranArea);
    // Falls back on the area that the route shows when the configuration has no entry for the
    // role's own.
    if (!area) area = route.getShownArea();
    if (!area) throw Failure("the route lists no area");
    runtimeData().setAreaType(area->areaType);
}

}  // namespace

void Rig::logIn(Role role) {
    role_ = role;
    logInAccount();
    logInRole();
    gFunc::hasScene(home) ? gFunc::gotoScene(home) : scenes().change("bare", make<BareScene>());
    settle();
}

void Rig::logInAccount() {
    const auto& current = storageData().currentAccount;
    const bool isOnList = scenes().currentName() == "default.routeView";
    // The name must match too, since storage may hold an account other than the rig's.
    if (isOnList && current && current->name == account_) return;  // The client has logged it in by itself.

    const bool isNew = account_.empty();
    if (isNew) {
        // Another server may remember the accounts of earlier runs.
        account_ = server_ ? "driver" : randomWord();
        password_ = randomWord();
    }
    if (scenes().currentName() != "default.loginView") {
        gFunc::gotoScene("default.loginView");
        settle(400ms);
    }
    const Owner waiting;
    const auto accept = [this](const AccountReply& reply) {
        storageData().rememberAccount({account_, password_});
        sdk().setUID(reply.uid);
        sdk().reportLogin(reply);
    };
    (isNew ? netMod::reqRegister : netMod::reqLogin)(account_, password_, {.listener = {waiting, accept}});
    settle(0ms);
    if (scenes().currentName() != "default.routeView") throw Failure("the account could not log in");
}

void Rig::logInRole() {
    const auto route = make<login::RouteViewModel>();
    chooseArea(role_, *route);

    // The callbacks set this by reference, so `settle` has to run before the function returns.
    // Registering a role and logging one in both end in `enter`, so the flag covers either path.
    bool hasEntered = false;
    const Owner waiting;
    const Action enter{waiting, [&] { hasEntered = true; }};
    // Without `server_`, four random hex digits follow the name, so runs seldom ask for the same
    // one.
    const std::string nickName = server_ ? "沈知遠" : gFunc::getName() + randomWord().substr(0, 4);
    route->reqRole({waiting, [&] { route->reqRoleReg({.nickName = nickName, .figureID = 1}, enter); }},
                   {waiting, [&] { route->reqRoleLogin(enter); }}, {});
    settle();
    if (!hasEntered) throw Failure("the role could not log in");
}

}  // namespace tavorin::rig

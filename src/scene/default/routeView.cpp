#include "data/runtimeData.h"
#include "gamelib/navigation.h"
#include "model/userModel.h"
#include "scene/default/routeViewModel.h"

namespace tavorin::login {
namespace {

void leaveGame() {
    runtimeData().isInGame = false;
    std::string guid = userModel().data.guid;
    userModel().init();
    userModel().setGuid(std::move(guid));
}

/// The server list: between the account's login and the role's.
class RouteView final : public View<RouteViewModel> {
    void create() override { leaveGame(); }
};

const SceneEntry<RouteView> entry{"default.routeView"};

}  // namespace
}  // namespace tavorin::login

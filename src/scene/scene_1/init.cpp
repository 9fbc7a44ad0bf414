// The reduced mode: while the route's skip switch is set, three screens give way to those of this skin.

#include "gamelib/navigation.h"
#include "sdks/sdk.h"

namespace tavorin::alternateSkin {
namespace {

std::string_view redirect(std::string_view name) {
    if (!Sdk::exists() || sdk().isTiaoGuo() != 1) return name;
    if (name == "home.homeView") return "scene_1.scene.homeView";
    if (name == "map.mapView") return "scene_1.scene.mapView";
    if (name == "home.rechargeView") return "scene_1.scene.rechargeView";
    return name;
}

const SceneRedirect entry{redirect};

}  // namespace
}  // namespace tavorin::alternateSkin

#include "gamelib/gMusic.h"
#include "gamelib/navigation.h"
#include "scene/map/rootDemon/hallPage.h"
#include "scene/map/rootDemon/introPage.h"
#include "scene/map/rootDemon/rootDemonViewModel.h"

namespace tavorin::rootDemon {
namespace {

/// Every page of the hunt is a group of the scene's one view group, the intro page always at the bottom.
class RootDemonView final : public View<RootDemonViewModel> {
    void create() override {
        gMusic().rePlayBGM("rootDemon");
        nav_.model = model_;
        nav_.parent = add(newGroup());
        nav_.createHallView = {*this, [this] { nav_.parent->add(createHallView(nav_)); }};
        nav_.parent->add(createMainView(nav_));
    }

    DemonNav nav_;
};

const SceneEntry<RootDemonView> entry{"map.rootDemonView"};

}  // namespace
}  // namespace tavorin::rootDemon

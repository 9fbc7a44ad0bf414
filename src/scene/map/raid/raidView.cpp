#include "gamelib/navigation.h"
#include "scene/map/raid/bossScreen.h"
#include "scene/map/raid/hall.h"
#include "scene/map/raid/legionScreen.h"
#include "scene/map/raid/raidViewModel.h"

namespace tavorin::raid {
namespace {

/// The hall, the legion and the boss, one at a time in the scene's one view group.
class RaidView final : public View<RaidViewModel> {
    void create() override {
        view_ = add(newGroup());
        nav_ = {.createMainView = {*this, [this] { show(createHall(model_, nav_)); }},
                .openLegion = {*this, [this](int servantID) { show(createLegionScreen(model_, nav_, servantID)); }},
                .openBoss = {*this, [this](int servantID) { show(createBossScreen(model_, nav_, servantID)); }}};
        nav_.createMainView();
    }

    void show(const Ref<Group>& screen) {
        discard(gContentGroup_);
        gContentGroup_ = view_->add(screen);
    }

    Ref<Group> view_;
    Ref<Group> gContentGroup_;
    RaidNav nav_;
};

const SceneEntry<RaidView> entry{"map.raidView"};

}  // namespace
}  // namespace tavorin::raid

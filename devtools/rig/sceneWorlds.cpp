#include "rig/sceneWorlds.h"

#include "gamelib/navigation.h"
#include "rig/rig.h"

namespace tavorin::rig {

const std::vector<SceneWorld>& sceneWorlds() {
    // The alliance fight opens only for a member of an alliance that has reached its level: here the leader of one,
    // with a computer alliance to fight.
    static const std::vector<SceneWorld> worlds = {
        {.scene = "map.allianceFightView",
         .setUp =
             R"({"alliance": {"allianceID": 5, "position": 1}, "area": {"alliances": [)"
             R"({"allianceID": 5, "name": "金蘭社", "lv": 4, "exp": 0, "wealth": 1000, "notice": "", "isRandom": 0,)"
             R"( "applications": [], "members": [{"userID": 2200001, "position": 1, "loginTime": 0}]},)"
             R"( {"allianceID": 1, "name": "青雲閣", "lv": 4, "exp": 0, "wealth": 1000, "notice": "", "isRandom": 0,)"
             R"( "applications": [], "isComputer": 1, "members": [{"userID": 2290001, "position": 1, "loginTime": 0},)"
             R"( {"userID": 2290002, "position": 4, "loginTime": 0}]}]}})",
         .undo = R"({"alliance": {"allianceID": 0, "position": 0}})"},
    };
    return worlds;
}

void openInItsWorld(Rig& rig, const std::string& scene) {
    rig.start();
    rig.logIn(Role::veteran);
    const auto world = std::ranges::find(sceneWorlds(), scene, &SceneWorld::scene);
    if (world != sceneWorlds().end()) rig.mergeWorld(Json::parse(world->setUp).value());
    gFunc::gotoScene(scene);
    rig.settle();
}

void leave(Rig& rig, const std::string& scene) {
    const auto world = std::ranges::find(sceneWorlds(), scene, &SceneWorld::scene);
    if (world != sceneWorlds().end()) rig.mergeWorld(Json::parse(world->undo).value());
}

const std::vector<InnerScreen>& innerScreens() {
    static const std::vector<InnerScreen> screens = {
        // Its boss, which breathes over the event's page.
        {.name = "the boss event's boss",
         .scene = "active.multiActiveView",
         .reach =
             [](Rig& rig) {
                 rig.tap({375, 667});
                 rig.settle();
             }},
        // A street feast that guests have come to for two hours and a half.
        {.name = "a feast house with its guests",
         .scene = "map.feastView",
         .reach =
             [](Rig& rig) {
                 rig.wait(150min);
                 rig.tap({620, 600});
                 rig.settle();
                 rig.wait(3s);
             }},
    };
    return screens;
}

}  // namespace tavorin::rig

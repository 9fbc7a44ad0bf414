#include "rig/sceneWorlds.h"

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

}  // namespace tavorin::rig

#pragma once

#include <string>
#include <string_view>

#include "data/serverData.h"

namespace tavorin {

/// A campaign map, by map id.
struct MapRow {
    static constexpr std::string_view table = "map";
    static MapRow parse(const Json& record);

    int mapID = 0;
    std::string name;
    int imageID = 0;
    int bossID = 0;
    std::string bossName;
    std::string bossScript;  ///< The boss's line.
    std::string bossSynopsis;
    std::string title;
    int bossOfficeLV = 0;
    Amount prestige = 0;
    int prisonerID = 0;  ///< Who is caught when the map is cleared; 0 for none.
};

/// By NPC id.
struct MapNpcRow {
    static constexpr std::string_view table = "mapNPC";
    static MapNpcRow parse(const Json& record);

    int npcID = 0;
    std::string name;
    int npcType = 0;
};

/// One row for each stronghold of each map.
struct MapStrongholdRow {
    static constexpr std::string_view table = "mapStronghold";
    static MapStrongholdRow parse(const Json& record);

    int mapID = 0;
    int strongholdID = 0;
    int maxProgress = 0;
    Amount initForce = 0;
    double forceAddition = 0;
    Amount initSoldier = 0;
    double soldierAddition = 0;
    int addressID = 0;
    std::string addressName;
    bool isBoss = false;
    int battleImageID = 0;
};

}  // namespace tavorin

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/awardTuple.h"
#include "data/serverData.h"

namespace tavorin::rootDemon {

/// The boss is 1, the enemies 2 to 7, the treasure boxes 8 to 10.
constexpr int bossID = 1;
constexpr int lastEnemyID = 7;
constexpr int lastNpcID = 10;

constexpr bool isFought(int npcID) {
    return npcID <= lastEnemyID;
}

/// One kind of NPC of the hunt, by id.
struct DemonNpcRow {
    static constexpr std::string_view table = "demonNPC";
    static DemonNpcRow parse(const Json& record);

    int npcID = 0;
    std::string npcName;
    int npcOpen = 0;    ///< Of a box: the prop that opens it.
    int infoOrder = 0;  ///< Its place in the shared-enemies list, 1 to 10.
};

/// What the event shop sells for gold; `buyID` 1 is the strengthen token.
struct DemonShopRow {
    static constexpr std::string_view table = "demonShop";
    static DemonShopRow parse(const Json& record);

    int buyID = 0;
    Amount gold = 0;     ///< 0 is free; of the token, the price of the first of the day.
    int limitTimes = 0;  ///< -1: no limit.
    Awards rewardFormat;
};

/// What the points exchange gives.
struct DemonExchangeRow {
    static constexpr std::string_view table = "demonExchange";
    static DemonExchangeRow parse(const Json& record);

    int exchangeID = 0;
    Amount integral = 0;  ///< The price of the first exchange; each later one is 5 % dearer.
    int limitTimes = 0;
    Awards rewardFormat;
};

/// A row of the personal or the alliance rank awards; an alliance's holds two groups, each a list of awards.
struct DemonRankAwardRow {
    static DemonRankAwardRow parse(const Json& record, bool isGrouped);

    int minRank = 0;
    int maxRank = 0;
    std::vector<Awards> lists;
};

struct DemonPerRankAwardRow : DemonRankAwardRow {
    static constexpr std::string_view table = "demonPerRankAward";
    static DemonPerRankAwardRow parse(const Json& record) { return {DemonRankAwardRow::parse(record, false)}; }
};

struct DemonAllianceAwardRow : DemonRankAwardRow {
    static constexpr std::string_view table = "demonAllianceAward";
    static DemonAllianceAwardRow parse(const Json& record) { return {DemonRankAwardRow::parse(record, true)}; }
};

const DemonNpcRow* npcRow(int npcID);
/// "" for an id that the table lacks.
std::string npcName(int npcID);
/// Whole ids only reach picture paths: anything else gives 0.
int pictureID(const Json& npcID);

}  // namespace tavorin::rootDemon

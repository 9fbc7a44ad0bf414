/*
 * Copies the records of campaign maps, their NPCs and their strongholds into typed rows, key by
 * key. The three parsers don't depend on each other; a stronghold is tied to its map only by the
 * `mapID` it carries.
 */
#include "data/tables/campaignTables.h"

namespace tavorin {

// Designated initializers must follow the order in which the struct declares its fields, so a new
// field goes in the same place in both.
MapRow MapRow::parse(const Json& record) {
    return {.mapID = record.integer("mapID"),
            .name = record.text("name"),
            .imageID = record.integer("imageID"),
            .bossID = record.integer("bossID"),
            .bossName = record.text("bossName"),
            .bossScript = record.text("bossScript"),
            .bossSynopsis = record.text("bossSynopsis"),
            .title = record.text("title"),
            .bossOfficeLV = record.integer("bossOfficeLV"),
            .prestige = record.amount("prestige"),
            .prisonerID = record.integer("prisonerID")};
}

MapNpcRow MapNpcRow::parse(const Json& record) {
    return {.npcID = record.integer("npcID"), .name = record.text("name"), .npcType = record.integer("npcType")};
}

// The two additions go into doubles and may be fractional, such as 0.5.
MapStrongholdRow MapStrongholdRow::parse(const Json& record) {
    return {.mapID = record.integer("mapID"),
            .strongholdID = record.integer("strongholdID"),
            .maxProgress = record.integer("maxProgress"),
            .initForce = record.amount("initForce"),
            .forceAddition = record.number("forceAddition"),
            .initSoldier = record.amount("initSoldier"),
            .soldierAddition = record.number("soldierAddition"),
            .addressID = record.integer("addressID"),
            .addressName = record.text("addressName"),
            .isBoss = record.flag("isBoss"),
            .battleImageID = record.integer("battleImageID")};
}

}  // namespace tavorin

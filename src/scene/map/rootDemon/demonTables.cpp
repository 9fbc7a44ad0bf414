/*
 * Turns the server's JSON records into rows of the hunt's tables and answers lookups by NPC id.
 * Each `parse` builds one row from one record; the rank awards end up as a list of award lists,
 * whichever shape the record has. The helpers at the end give a fallback for an id they can't use.
 */
#include "scene/map/rootDemon/demonTables.h"

#include <cmath>

namespace tavorin::rootDemon {

DemonNpcRow DemonNpcRow::parse(const Json& record) {
    return {.npcID = record.integer("npcID"),
            .npcName = record.text("npcName"),
            .npcOpen = record.integer("npcOpen"),
            .infoOrder = record.integer("infoOrder")};
}

DemonShopRow DemonShopRow::parse(const Json& record) {
    return {.buyID = record.integer("buyID"),
            .gold = record.amount("gold"),
            .limitTimes = record.integer("limitTimes"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

DemonExchangeRow DemonExchangeRow::parse(const Json& record) {
    return {.exchangeID = record.integer("exchangeID"),
            .integral = record.amount("integral"),
            .limitTimes = record.integer("limitTimes"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

DemonRankAwardRow DemonRankAwardRow::parse(const Json& record, bool isGrouped) {
    DemonRankAwardRow row{.minRank = record.integer("minRank"), .maxRank = record.integer("maxRank")};
    // Personal awards are one flat list, stored as the sole entry, so a reader can walk `lists`
    // the same way for both kinds of row.
    if (!isGrouped) {
        row.lists.push_back(parseAwards(record.list("rewardFormat")));
        return row;
    }
    // Each group is [awards, ...]: its list of awards comes first.
    for (const Json& group : record.list("rewardFormat")) row.lists.push_back(parseAwards(group.list(1)));
    return row;
}

const DemonNpcRow* npcRow(int npcID) {
    return serverData().table<DemonNpcRow>().find(npcID);
}

std::string npcName(int npcID) {
    const DemonNpcRow* row = npcRow(npcID);
    return row ? row->npcName : std::string();
}

int pictureID(const Json& npcID) {
    const std::optional<double> number = npcID.toNumber();
    // NaN is unequal to its own floor and infinity is over the upper bound, so the cast sees 1 to
    // 10 only: 3.0 gives 3, while 3.5, 0 and 11 give 0.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > lastNpcID) return 0;
    return static_cast<int>(*number);
}

}  // namespace tavorin::rootDemon

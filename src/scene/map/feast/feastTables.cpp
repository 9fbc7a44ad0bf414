/*
 * Builds the rows of the feast tables from JSON records and looks up the score of a join type. The
 * parse functions copy the columns as they come, without checking ranges, and the two lookups turn
 * a missing row into a score of 0.
 */
#include "scene/map/feast/feastTables.h"

#include "data/serverData.h"

namespace tavorin::feast {

FeastBaseRow FeastBaseRow::parse(const Json& record) {
    return {.feastType = record.integer("feastType"),
            .name = record.text("name"),
            .holdGold = record.amount("holdGold"),
            .holdFormat = parseAwards(record.list("holdFormat")),
            .seatNum = record.integer("seatNum"),
            .expiredSeconds = record.amount("expiredSeconds")};
}

FeastJoinRow FeastJoinRow::parse(const Json& record) {
    return {.joinType = record.integer("joinType"),
            .name = record.text("name"),
            .joinFormat = parseAwards(record.list("joinFormat")),
            .holdScore = record.amount("holdScore")};
}

FeastExchangeRow FeastExchangeRow::parse(const Json& record) {
    return {.exchangeID = record.integer("exchangeID"),
            .exchangeFormat = parseAwards(record.list("exchangeFormat")),
            .costFormat = parseAwards(record.list("costFormat"))};
}

// Takes the row by its place in the table and does not compare its joinType column, so it agrees
// with scoreOfJoinType only while the two coincide.
Amount scoreOfPosition(int joinType) {
    const FeastJoinRow* row = serverData().table<FeastJoinRow>().at(joinType);
    return row ? row->holdScore : 0;
}

Amount scoreOfJoinType(int joinType) {
    const FeastJoinRow* row =
        serverData().table<FeastJoinRow>().findIf([joinType](const FeastJoinRow& r) { return r.joinType == joinType; });
    return row ? row->holdScore : 0;
}

}  // namespace tavorin::feast

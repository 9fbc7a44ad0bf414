/*
 * Turns the JSON records of the alliance's four tables into typed rows. Each parse reads the named
 * fields in one expression, passes costs and rewards to the shared award parsers, and keeps no
 * state, so rows can be parsed in any order.
 */
#include "scene/map/alliance/allianceTables.h"

#include "scene/map/alliance/allianceRecords.h"

namespace tavorin::alliance {

BuildRow BuildRow::parse(const Json& record) {
    return {.buildName = record.text("buildName"),
            .costFormat = parseAward(record["costFormat"]),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

ExchangeRow ExchangeRow::parse(const Json& record) {
    return {.exchangeID = record.integer("exchangeID"),
            .lv = record.integer("lv"),
            .contribution = record.amount("contribution"),
            .rewardFormat = parseAward(record["rewardFormat"]),
            .limitTimes = record.integer("limitTimes")};
}

BossRow BossRow::parse(const Json& record) {
    // A picture that yields no number leaves imageID at 0, and the rest of the row is still read.
    return {.bossLV = record.integer("bossLV"),
            .bossName = record.text("bossName"),
            .imageID = pictureNumber(record["imageID"]).value_or(0),
            .maxBlood = record.amount("maxBlood"),
            .wealth = record.amount("wealth"),
            .gold = record.amount("gold"),
            .contribution = record.amount("contribution"),
            .exp = record.amount("exp"),
            .openLV = record.integer("openLV")};
}

RechargeRow RechargeRow::parse(const Json& record) {
    // Only a rewardType of 2 means payers; 1 or any other number becomes amount, so no undeclared
    // enum value can get in.
    return {.rechargeLevel = record.integer("rechargeLevel"),
            .rewardType = record.integer("rewardType") == 2 ? RechargeGoal::payers : RechargeGoal::amount,
            .rechargeMoney = record.amount("rechargeMoney"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

}  // namespace tavorin::alliance

/*
 * Turns the records of offices, VIP levels, miracles, warehouse cool-downs and academy levels into
 * typed rows. The parsers are independent of each other and hold no state; they check no ranges,
 * so a row holds what its record gave.
 */
#include "data/tables/playerTables.h"

namespace tavorin {

// The salary is one award tuple and so goes to `parseAward`; a list of tuples, as in
// `AcademyLvRow`, takes `parseAwards`.
OfficeRow OfficeRow::parse(const Json& record) {
    return {.officeLV = record.integer("officeLV"),
            .name = record.text("name"),
            .exp = record.amount("exp"),
            .unLockServantID = record.integer("unLockServantID"),
            .moneyMaxTimes = record.integer("moneyMaxTimes"),
            .foodMaxTimes = record.integer("foodMaxTimes"),
            .soldierMaxTimes = record.integer("soldierMaxTimes"),
            .affairsMaxTimes = record.integer("affairsMaxTimes"),
            .salaryFormat = parseAward(record["salaryFormat"]),
            .demonSpanMinutes = record.integer("demonSpanMinutes")};
}

VipRow VipRow::parse(const Json& record) {
    return {.vipLV = record.integer("vipLV"),
            .minRMB = record.amount("minRMB"),
            .minGold = record.amount("minGold"),
            .childProperty = record.number("childProperty"),
            .physical = record.integer("physical"),
            .energy = record.integer("energy"),
            .freeLuck = record.integer("freeLuck"),
            .vitality = record.integer("vitality"),
            .miracle = record.integer("miracle"),
            .openSkipPoint = record.integer("openSkipPoint")};
}

MiracleRow MiracleRow::parse(const Json& record) {
    return {.miracleID = record.integer("miracleID"),
            .name = record.text("name"),
            .text = record.text("text"),
            .multiple = record.number("multiple"),
            .explain = record.text("explain")};
}

// A row has only a lower bound, so one player can match several: with rows at 0 and 500, brains of
// 600 are above both. The row alone doesn't settle which one counts.
WarehouseRuleRow WarehouseRuleRow::parse(const Json& record) {
    return {.min = record.amount("min"), .seconds = record.integer("seconds")};
}

AcademyLvRow AcademyLvRow::parse(const Json& record) {
    return {.academyLv = record.integer("academyLv"),
            .academyExp = record.amount("academyExp"),
            .rewardFormat = parseAwards(record.list("rewardFormat"))};
}

}  // namespace tavorin

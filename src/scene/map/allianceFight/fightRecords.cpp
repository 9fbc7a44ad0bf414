/*
 * Turns JSON rows into the records of the fight and builds the plan table from its rows. Fight
 * data is read by position, counted from 1, and nests: a team holds join rows, and each join row
 * holds a plan slot. Plan rows are read by column name.
 */
#include "scene/map/allianceFight/fightRecords.h"

namespace tavorin::allianceFight {
namespace {

/// The pictures of the plans, by plan id.
constexpr std::array<std::string_view, planCount + 1> planSprites = {
    "", "", "status_light", "status_light1", "status_poison", "", "", "status_fire", "status_combo"};

}  // namespace

PlanSlot PlanSlot::parse(const Json& row) {
    return {.planID = row.integer(1), .ambushServantID = row.integer(3), .ambushValue = row.amount(4)};
}

JoinRow JoinRow::parse(const Json& row) {
    return {.userID = row.amount(1),
            .position = row.integer(2),
            .nickName = row.text(3),
            .servantID = row.integer(4),
            .fightValue = row.amount(5),
            .plan = PlanSlot::parse(row[6])};
}

TeamRecord TeamRecord::parse(const Json& row) {
    // The defaults stand for a missing side: `allianceID` is noOpponent, there are no fighters and
    // the total fight value is 0.
    if (row.size() == 0) return {};
    return {.areaType = row.integer(1),
            .allianceID = row.integer(2, noOpponent),
            .allianceName = row.text(3),
            .allianceLV = row.integer(4),
            .fighters = row.each(5, JoinRow::parse),
            .leader = row[6]};
}

Amount TeamRecord::totalFightValue() const {
    Amount total = 0;
    for (const JoinRow& fighter : fighters) total += fighter.fightValue;
    return total;
}

// The list counts from 1 and the result from 0, so `list[1]` becomes element 0.
Teams parseTeams(const Json& list) {
    return {TeamRecord::parse(list[1]), TeamRecord::parse(list[2])};
}

PlanRow PlanRow::parse(const Json& record) {
    return {.planID = record.integer("planID"),
            .planType = record.integer("planType"),
            .planName = record.text("planName"),
            .name = record.text("name"),
            .value = record.number("value"),
            .propID = record.integer("propID"),
            .isShow = record.integer("isShow")};
}

PlanConfig buildPlanConfig(const std::vector<PlanRow>& rows) {
    constexpr int percentType = 1;
    constexpr int streakType = 2;
    PlanConfig config;
    // Done for all entries before any row is read, so an entry without a row still has its picture
    // name.
    for (int k = 0; k <= planCount; ++k) config[k].spriteName = planSprites[k];
    // A row's place decides its entry, not its `planID`: the first row fills entry 1. Rows beyond
    // the eighth are ignored.
    for (int k = 1; k <= planCount && k <= static_cast<int>(rows.size()); ++k) {
        const PlanRow& row = rows[k - 1];
        PlanEntry& entry = config[k];
        entry.planID = row.planID;
        entry.name = row.name;
        entry.value = row.planType == percentType ? row.value : 0;
        // One column serves two purposes. A type 2 row with value 3 gives `winNum` 5 + 3 = 8 and a
        // percentage of 0; a type 1 row with value 15 gives 15 percent and leaves `winNum` at 5.
        entry.winNum = defaultWinNum + (row.planType == streakType ? static_cast<int>(row.value) : 0);
        entry.propID = row.propID;
    }
    return config;
}

PositionAdditionRow PositionAdditionRow::parse(const Json& record) {
    PositionAdditionRow row;
    // Positions 1 to 4 go to indices 0 to 3.
    for (int position = 1; position <= 4; ++position) row.bonus[position - 1] = record.number(position);
    return row;
}

}  // namespace tavorin::allianceFight

/*
 * Converts awards between wire rows and structs, singly or as lists that keep their order. Row
 * positions count from 1: [1, 4, 0, 100] is kind `player`, id `gold`, no sub, amount 100.
 */
#include "data/awardTuple.h"

namespace tavorin {

AwardTuple parseAward(const Row& row) {
    return {.kind = AwardKind{row.integer(1)}, .id = row.integer(2), .sub = row.integer(3), .amount = row.amount(4)};
}

Awards parseAwards(const Json::Array& rows) {
    Awards awards;
    for (const Row& row : rows) awards.push_back(parseAward(row));
    return awards;
}

Json toJson(const AwardTuple& award) {
    return Json::array({static_cast<int>(award.kind), award.id, award.sub, award.amount});
}

Json toJson(const Awards& awards) {
    Json rows = Json::array();
    for (const AwardTuple& award : awards) rows.push(toJson(award));
    return rows;
}

}  // namespace tavorin

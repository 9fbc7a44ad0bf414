/*
 * Turns a server row into the current main mission, taking each field from a fixed position;
 * position 4 is not read, and the highlight pair comes from a nested row.
 */
#include "model/sceneData.h"

namespace tavorin {

MainMission parseMainMission(const Row& row) {
    return {.isAllDone = row.flag(1),
            .number = row.integer(2),
            .isReached = row.flag(3),
            .title = row.text(5),
            .target = row.amount(6),
            .awards = parseAwards(row.list(7)),
            .jumpKey = row.integer(8),
            .task = row.text(9),
            .highlight = {row[10].integer(1), row[10].integer(2)},
            .isOfficeLevel = row.flag(11),
            .progress = row.amount(12)};
}

}  // namespace tavorin

/*
 * Builds alliance level rows from their records and writes an alliance's member count against the
 * limit of its level.
 */
#include "data/tables/allianceLevel.h"

#include <fmt/format.h>

namespace tavorin {

AllianceLevelRow AllianceLevelRow::parse(const Json& record) {
    return {.exp = record.amount("exp"),
            .maxNum = record.integer("maxNum"),
            .deputyNum = record.integer("deputyNum"),
            .eliteNum = record.integer("eliteNum")};
}

std::string getMemberCountText(int memberCount, int allianceLV) {
    // The lookup can give null, so `level` is tested before its limit is read.
    const AllianceLevelRow* level = serverData().table<AllianceLevelRow>().find(allianceLV);
    return level ? fmt::format("{}/{}", memberCount, level->maxNum) : std::to_string(memberCount);
}

}  // namespace tavorin

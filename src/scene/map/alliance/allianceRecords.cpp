/*
 * Turns the server's rows into the alliance's record types, picking columns by number from 1 up. A
 * second argument to a read is the fallback for that column. Numbers that become an enum value are
 * range-checked first, so an unknown one falls back to a neutral state.
 */
#include "scene/map/alliance/allianceRecords.h"

#include <cmath>

namespace tavorin::alliance {
namespace {

// Checks the range before the cast: 4 is kept, while 0 or 5 gives none.
AlliancePosition positionOf(int position) {
    return position >= 1 && position <= 4 ? AlliancePosition{position} : AlliancePosition::none;
}

}  // namespace

std::optional<int> pictureNumber(const Json& value) {
    const std::optional<double> number = value.isNumber() ? value.toNumber() : std::nullopt;
    // Lets through whole numbers from 1 to 1,000,000: 12 passes, 0 and 2.5 do not. The upper limit
    // also keeps the cast to int in range, and NaN fails the last test because it never equals
    // itself.
    if (!number || *number < 1 || *number > 1e6 || *number != std::floor(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

AllianceRecord parseAllianceRecord(const Row& row) {
    return {.allianceID = row.integer(1),
            .name = row.text(2),
            .lv = row.integer(3, 1),
            .exp = row.amount(4),
            .ownerNickName = row.text(5),
            .wealth = row.amount(6),
            .memberCount = row.integer(7, 1),
            .influence = row.amount(8),
            .declaration = row.text(9),
            .notice = row.text(10),
            .weiXin = row.text(11),
            .qq = row.text(12),
            .isOpenBoss = row.integer(13) == 1,
            .enterNum = row.integer(14)};
}

LogEntry parseLogEntry(const Row& row) {
    // The fallback of -1 keeps a missing type apart from type 0.
    return {.type = row.integer(1, -1), .args = row[2], .time = row.text(3)};
}

PersonRow parseMember(const Row& row) {
    return {.userID = row.amount(1),
            .nickName = row.text(2),
            .influence = row.amount(3),
            .officeLV = row.integer(4),
            .honorID = row.integer(5),
            .figureID = row.integer(11),
            .position = positionOf(row.integer(6)),
            .buildID = pictureNumber(row[7]).value_or(0),
            .contribution = row.amount(8),
            .contributionAll = row.amount(9),
            .loginTime = row.amount(10)};
}

// The column order differs from a member's row: column 4 is the VIP level here and the office
// level there, so the person parsers cannot stand in for one another.
PersonRow parseApplicant(const Row& row) {
    return {.userID = row.amount(1),
            .nickName = row.text(2),
            .influence = row.amount(3),
            .officeLV = row.integer(5),
            .honorID = row.integer(6),
            .figureID = row.integer(8),
            .vipLV = row.integer(4)};
}

// A missing column 11 counts as eligible; only a 0 there bars the candidate.
PersonRow parseCandidate(const Row& row) {
    return {.userID = row.amount(1),
            .nickName = row.text(2),
            .influence = row.amount(3),
            .officeLV = row.integer(4),
            .honorID = row.integer(5),
            .figureID = row.integer(10),
            .position = positionOf(row.integer(6)),
            .contribution = row.amount(7),
            .contributionAll = row.amount(8),
            .loginTime = row.amount(9),
            .isEligible = row.integer(11, 1) != 0};
}

// State 2 reads as killed, while one outside 0 to 3, such as 9, reads as closed.
BossEntry parseBossEntry(const Row& row) {
    const int state = row.integer(2);
    return {.bossLV = row.integer(1),
            .state = state >= 0 && state <= 3 ? BossState{state} : BossState::closed,
            .blood = row.amount(3),
            .killer = row.text(6)};
}

BossRecord parseBossRecord(const Row& row) {
    return {.nickName = row.text(2), .servantID = row.integer(3), .damage = row.amount(5), .time = row.text(6)};
}

Outcome parseOutcome(const Json& pair) {
    // Only a 1 means done; the message is kept either way.
    return {.isDone = pair.integer(1) == 1, .message = pair.text(2)};
}

}  // namespace tavorin::alliance

/*
 * Turns the server's positional rows into records, reading columns by number from 1. Kinds and
 * states are cast straight from integers, so the order of those enumerators is part of the message
 * format. `ownMember` alone reads no row: it takes the logged-in player from the user model.
 */
#include "scene/map/academy/academyRecords.h"

#include "model/userModel.h"

namespace tavorin::academy {
namespace {

StudyMember parseMember(const Row& row) {
    return {.seat = row.integer(1),
            .userID = row.amount(2),
            .nickName = row.text(3),
            .look = {.figureID = row.integer(4), .officeLV = row.integer(5), .honorID = row.integer(7)},
            .exp = row.amount(6),
            .gathered = row.amount(8)};
}

}  // namespace

// Row 1 is the owner and rows 2 to 4 are the seats: seat 1 comes from row 2 and lands in
// `seats[0]`. An empty row leaves its seat without a value.
Team getTeamInfo(const Json& members) {
    Team team{.owner = parseMember(members[1])};
    for (int seat = 1; seat <= seatCount; ++seat) {
        if (const Row& row = members[seat + 1]; row.size() > 0) team.seats[seat - 1] = parseMember(row);
    }
    return team;
}

RoomEntry parseRoomEntry(const Row& row) {
    return {.teamID = row.amount(1),
            .officeLV = row.integer(2),
            .ownerName = row.text(3),
            .people = row.integer(4),
            .endTime = row.amount(5)};
}

StudyNotice parseNotice(const Row& row) {
    return {
        .kind = StudyNotice::Kind{row.integer(1)}, .actor = row.text(2), .other = row.text(3), .stamp = row.text(4)};
}

// The state column counts from 0: 0 is none, 1 finished, 2 robbed.
Settlement parseSettlement(const Row& row) {
    return {.state = Settlement::State{row.integer(1)},
            .time = row.integer(2),
            .award = row.amount(3),
            .enemyName = row.text(4)};
}

std::optional<RoomInquiry> parseInquiry(const Row& row) {
    if (row.size() == 0) return std::nullopt;
    return RoomInquiry{.isGuest = row.flag(1),
                       .teamID = row.amount(2),
                       .creatorName = row.text(3),
                       .officeLV = row.integer(4),
                       .people = row.integer(5),
                       .minuteAward = row.amount(6),
                       .endTime = row.amount(7)};
}

// `gathered` keeps its 0, as a player who has just sat down has earned nothing in this room yet.
StudyMember ownMember(int seat) {
    const PlayerData& player = userModel().data;
    return {.seat = seat,
            .userID = player.userID,
            .nickName = player.nickName,
            .look = playerFigure::ownLook(),
            .exp = player.exp};
}

}  // namespace tavorin::academy

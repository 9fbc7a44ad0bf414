/*
 * Sends the academy's requests and keeps the replies in `data_`, which the views read through
 * `data()`. Each request pairs a receiver, which stores or parses the reply, with the caller's
 * `done`. Entering the academy replaces all the data, while later replies change only their own
 * part. Every reply that carries a room goes through `mappingRoom`, so there is one room on show
 * at a time.
 */
#include "scene/map/academy/academyViewModel.h"

#include "data/serverData.h"
#include "data/tables/playerTables.h"
#include "data/tables/servantTables.h"
#include "model/userModel.h"

namespace tavorin::academy {
namespace {

/// By office level.
struct AcademyBaseRow {
    static constexpr std::string_view table = "academyBase";
    static AcademyBaseRow parse(const Json& record) { return {.academyExp = record.amount("academyExp")}; }

    Amount academyExp = 0;
};

}  // namespace

bool AcademyViewModel::getIsOpen() const {
    constexpr int lowestOffice = 7;
    return userModel().data.officeLV >= lowestOffice;
}

void AcademyViewModel::reqEnter(Action done) {
    const auto receive = [=, this](const Json& reply) { mappingEnter(reply); };
    request({.cmd = "210100"}, receive, done);
}

// Looking into a room does not make the player a member: `isInRoom` and `myRoomID` stay as they
// are.
void AcademyViewModel::reqEnterRoom(Amount teamID, Action done) {
    const auto receive = [=, this](const Json& reply) {
        data_.roomTime = reply["info"].amount(1);
        mappingRoom(reply);
    };
    request({.cmd = "210101", .data = {{"teamID", teamID}}}, receive, done);
}

void AcademyViewModel::reqSitDown(Amount teamID, int deskIndex, Callback<void(SitState)> done) {
    const auto receive = [=, this](const Json& reply) {
        const SitState state{reply["info"].integer(2)};
        // State 0 is `seated`, and only then does the player join. The room is stored in any case,
        // so after a refusal the view can show who sits there now.
        if (state == SitState::seated) join(teamID);
        mappingRoom(reply);
        return state;
    };
    request({.cmd = "210102", .data = {{"teamID", teamID}, {"seatID", deskIndex}}}, receive, done);
}

void AcademyViewModel::reqRobSit(Amount teamID, int deskIndex, Amount userID, Callback<void(const RobResult&)> done) {
    const auto receive = [=, this](const Json& reply) {
        const Row& info = reply["info"];
        const RobResult result{
            .outcome = RobOutcome{info.integer(1)}, .state = RobState{info.integer(3)}, .robCoolTime = info.amount(4)};
        // Joining takes both a winning outcome and the state `done`. Outcome 3 (unopposed) with
        // state 0 joins; outcome 1 (won) with state 2 (robbed by another) does not.
        const bool isTaken = result.outcome == RobOutcome::won || result.outcome == RobOutcome::unopposed;
        if (result.state == RobState::done && isTaken) join(teamID);
        mappingRoom(reply);
        return result;
    };
    request({.cmd = "210103", .data = {{"teamID", teamID}, {"seatID", deskIndex}, {"userID", userID}}}, receive, done);
}

void AcademyViewModel::reqCreateRoom(int costPropID, Action done) {
    const auto receive = [=, this](const Json& reply) {
        data_.roomTime = reply["info"].amount(1);
        data_.accountInfo = parseSettlement(reply["info"][2]);
        data_.isInRoom = true;
        mappingRoom(reply);
        // The request names no prop. The token is taken off the local count here, once the reply
        // has come, and `costPropID` serves only for that.
        userModel().reduce(AwardTuple::prop(costPropID));
    };
    request({.cmd = "210104"}, receive, done);
}

void AcademyViewModel::reqReserch(Action done) {
    const auto receive = [=, this](const Json& reply) {
        // The present values are the defaults for level and experience. The level must be stored
        // before the next call, which passes it on to the user model.
        data_.academyLevel = reply["info"].integer(1, data_.academyLevel);
        data_.academyExp = reply["info"].amount(2, data_.academyExp);
        userModel().initHanlinAdd(data_.academyLevel);
    };
    request({.cmd = "210105"}, receive, done);
}

// Leaves `data_` alone: the parsed answer goes only to the caller.
void AcademyViewModel::reqInquire(const std::string& userID, Callback<void(const std::optional<RoomInquiry>&)> done) {
    request(
        {.cmd = "210106", .data = {{"userID", userID}}}, [](const Json& reply) { return parseInquiry(reply["info"]); },
        done);
}

void AcademyViewModel::mappingEnter(const Json& reply) {
    const Row& info = reply["info"];
    // Assigning the whole struct resets the fields not named here, among them the members and
    // notices, so `mappingRoom` has to come after it. Column 1 gives both the room number and the
    // membership: 0 means that the player is in no room.
    data_ = {.academyLevel = info.integer(2),
             .academyExp = info.amount(3),
             .coolTime = info.amount(4),
             .timesLimit = info.integer(5),
             .roomList = reply.each("teamList", parseRoomEntry),
             .isInRoom = info.amount(1) > 0,
             .myRoomID = info.amount(1),
             .accountInfo = parseSettlement(info[7]),
             .roomTime = info.amount(6)};
    mappingRoom(reply);
}

void AcademyViewModel::mappingRoom(const Json& reply) {
    data_.tRoomInfo = getTeamInfo(reply["teamInfo"]);
    data_.tNotice = reply.each("teamNotice", parseNotice);
}

void AcademyViewModel::join(Amount teamID) {
    data_.myRoomID = teamID;
    data_.isInRoom = true;
}

// The next level's row holds the price, and having exactly that much is enough. At the highest
// level there is no next row, and the answer is false.
bool AcademyViewModel::getIsBookUpgrade() const {
    const AcademyLvRow* next = serverData().table<AcademyLvRow>().after(data_.academyLevel);
    return next && next->academyExp <= data_.academyExp;
}

// Equal office is allowed: a player of level 7 may try a member of level 7 but not one of level 8.
// Nobody who already has a room may try at all.
bool AcademyViewModel::canRob(const StudyMember& member) const {
    const PlayerData& player = userModel().data;
    return !data_.isInRoom && member.userID != player.userID && member.look.officeLV <= player.officeLV;
}

// Gives one entry for each level, even where no book is found. A level without a reward gets book
// 0, and without a matching book row the name stays empty and the specialty 0.
std::vector<BookInfo> getBookInfo() {
    std::vector<BookInfo> levels;
    for (const AcademyLvRow& row : serverData().table<AcademyLvRow>()) {
        BookInfo level{.bookID = row.rewardFormat.empty() ? 0 : row.rewardFormat.front().id,
                       .academyLv = row.academyLv,
                       .academyExp = row.academyExp};
        if (const BookRow* book = serverData().row<BookRow>(level.bookID)) {
            level.name = book->name;
            level.specialtyID = static_cast<int>(book->specialtyID);
        }
        levels.push_back(level);
    }
    return levels;
}

// An office level without a row earns 0.
Amount getMinuteAward(int officeLV) {
    const AcademyBaseRow* row = serverData().table<AcademyBaseRow>().find(officeLV);
    return row ? row->academyExp : 0;
}

}  // namespace tavorin::academy

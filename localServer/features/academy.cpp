/*
 * Runs study rooms in which an owner and up to three guests gather experience for each full
 * minute. Rooms are kept in the area's record and shared by its roles, while cooldowns and pending
 * settlements are kept with each role. No timer closes a room: enter and createRoom first call
 * collectSettlement, which pays the members of expired rooms and removes them. A robbed guest is
 * paid on the spot, and the result waits in that role's record until it is next collected.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/players.h"

// The rooms, and the keys under which they are kept, are described in docs/protocol/academy.md.
namespace tavorin::server {
namespace {

constexpr int academyToken = 184;
constexpr int lowestOffice = 7;
constexpr int seatCount = 3;
constexpr Time waitAfterBeingRobbed = hour;
constexpr Time waitAfterDefeat = 10 * minute;
constexpr std::string_view studyIsOver = "該房間學習已結束";

enum Notice { created = 1, seated, robbed, repelled };
enum Ending { finished = 1, kickedOut };

Json incomeTable(const TableSetup&) {
    constexpr int highestOffice = 18;
    Json rows = Json::array();
    // The income per minute is the office less 2, from 5 at office 7 up to 16 at office 18.
    for (int office = lowestOffice; office <= highestOffice; ++office) rows.push(Json::array({office, office - 2}));
    return rows;
}

Json researchTable(const TableSetup&) {
    constexpr int books = 48;
    constexpr int bookKind = 7;
    Json rows = Json::array();
    // Level 10 costs 3000 experience, and the last level, 48, costs 14400.
    for (int level = 1; level <= books; ++level)
        rows.push(Json::array({level, 300 * level, Json::array({Json::array({bookKind, level, 0, 1})})}));
    return rows;
}

Json& academyOf(Call& call) {
    return call.area.edit("academy");
}

Json::Array& roomsOf(Call& call) {
    // Adding or removing rooms can invalidate references and pointers to single rooms, so fetch
    // those after such changes.
    return academyOf(call).edit("rooms").editElements();
}

/// Place 0 is the owner's. An empty one has no "userID".
Json& placeOf(Json& room, int place) {
    return room.edit("places").edit(keyOf(place));
}

Player memberAt(const Call& call, const Json& place) {
    // An empty or unknown place yields a default Player, whose userID of 0 is what robSeat tests
    // for.
    return findPlayer(call, place.integer("userID")).value_or(Player{});
}

int peopleIn(const Json& room) {
    // Counts by "userID" and not by the number of places, since placeOf can leave an empty place
    // behind.
    return static_cast<int>(
        std::ranges::count_if(room["places"].members(), [](const auto& place) { return place.second.has("userID"); }));
}

bool isOver(const Call& call, const Json& room) {
    return room.amount("endTime") <= call.now;
}

Json* openRoomOf(Call& call, int userID) {
    for (Json& room : roomsOf(call)) {
        for (const auto& [number, place] : room["places"].members()) {
            // Expired rooms are passed over, so a member is free to join another room even before
            // the old one has been settled.
            if (!isOver(call, room) && place.optionalInteger("userID") == userID) return &room;
        }
    }
    return nullptr;
}

Time timeStudied(const Call& call, const Json& room, const Json& place) {
    // Capped at the end of the room, so settling late does not earn more.
    return std::min(call.now, room.amount("endTime")) - place.amount("since");
}

Amount gathered(const Call& call, const Json& room, const Json& place) {
    // The division comes first, so only full minutes count: 2 minutes 50 seconds at an income of 5
    // give 10.
    return timeStudied(call, room, place) / minute * room.amount("income");
}

void post(Json& room, Time time, Notice kind, const std::string& actor, const std::string& other = "") {
    constexpr std::size_t mostNotices = 30;
    Json::Array& notices = room.edit("notices").editElements();
    // The clock is taken from the given time and not from now, because computer rooms write
    // notices dated in the past.
    const std::string clock = fmt::format("{:02}:{:02}", time % day / hour, time % hour / minute);
    notices.insert(notices.begin(), Json::array({static_cast<int>(kind), actor, other, clock}));
    if (notices.size() > mostNotices) notices.pop_back();
}

void seat(Json& room, int place, const Player& player, Time since) {
    placeOf(room, place) = Json::object({{"userID", player.userID}, {"since", since}});
}

Time studyTime(Call& call) {
    return academyOf(call).amount("studyTime", 3 * hour);
}

Json& openRoom(Call& call, const Player& owner, Time start) {
    // The income follows the owner's office and is fixed at opening, so guests gather at the
    // owner's rate whatever their own office is.
    Json room = Json::object({{"teamID", increase(academyOf(call), "lastTeamID")},
                              {"endTime", start + studyTime(call)},
                              {"income", call.row("academyBase", owner.officeLV)["academyExp"]}});
    seat(room, 0, owner, start);
    post(room, start, created, owner.nickName);
    return roomsOf(call).emplace_back(std::move(room));
}

/// The strongest computer-made players each keep a room open, with guests of many offices.
void reopenComputerRooms(Call& call) {
    // By their places in the ranks; 0 leaves the seat free.
    constexpr std::array<std::array<int, seatCount>, 7> guests{
        {{20, 17, 0}, {0, 0, 0}, {9, 22, 25}, {12, 0, 18}, {0, 24, 0}, {15, 26, 0}, {0, 0, 21}}};
    constexpr int mostRooms = guests.size();
    const std::vector<Player> players = computerPlayers(call.areaType);
    for (int index = 0; index < std::min(academyOf(call).integer("computerRooms", mostRooms), mostRooms); ++index) {
        if (openRoomOf(call, players[index].userID)) continue;
        // Staggers the openings: with three hours of study the first room began 90 minutes ago and
        // the seventh almost 13.
        const Time start = call.now - studyTime(call) * (mostRooms - index) / (2 * mostRooms);
        Json& room = openRoom(call, players[index], start);
        for (int place = 1; place <= seatCount; ++place) {
            const int rank = guests[index][place - 1];
            if (rank == 0) continue;
            // Guests arrive at a quarter, a half and three quarters of the time since the opening.
            const Time since = start + (call.now - start) * place / (seatCount + 1);
            seat(room, place, players[rank - 1], since);
            post(room, since, seated, players[rank - 1].nickName);
        }
    }
}

/// Pays the member of a place, if a role sits there, and leaves word for that role's next entry.
void settle(Call& call, const Json& room, const Json& place, Ending ending, const std::string& enemyName = "") {
    for (auto& [account, role] : call.area.edit("roles").editMembers()) {
        if (!place.has("userID") || role.integer("userID") != place.integer("userID")) continue;
        const Amount award = gathered(call, room, place);
        increase(role, "academyExp", award);
        // A role holds one settlement, so a newer one replaces one that was not yet collected.
        role.set("academySettlement",
                 Json::array({static_cast<int>(ending), timeStudied(call, room, place), award, enemyName}));
        if (ending == kickedOut) role.set("academyCoolTime", call.now + waitAfterBeingRobbed);
    }
}

/// Closes the rooms whose time is up, and hands over the caller's settlement.
Json collectSettlement(Call& call) {
    // Pays every member of an expired room, not just the caller, and must do so before the rooms
    // are erased below.
    for (const Json& room : roomsOf(call)) {
        if (!isOver(call, room)) continue;
        for (const auto& [number, place] : room["places"].members()) settle(call, room, place, finished);
    }
    std::erase_if(roomsOf(call), [&](const Json& room) { return isOver(call, room); });

    // Read after the payments, so it includes one made just now, and erased so that it is handed
    // over once. It may also come from an earlier robbery.
    const Json settlement = call.role["academySettlement"];
    call.role.erase("academySettlement");
    return settlement.isNull() ? Json::array({0, 0, 0, ""}) : settlement;
}

Json roomReply(const Call& call, const Json& room, const Json& info) {
    Json members = Json::array();
    // The reply has four entries in any case, with an empty array for a free place. That lets
    // enter pass an empty object when the caller has no room.
    for (int number = 0; number <= seatCount; ++number) {
        const Json& place = room["places"][keyOf(number)];
        const Player member = memberAt(call, place);
        members.push(place.has("userID")
                         ? Json::array({number, member.userID, member.nickName, member.figureID, member.officeLV,
                                        member.exp, member.honorID, gathered(call, room, place)})
                         : Json::array());
    }
    return Json::object({{"info", info}, {"teamInfo", members}, {"teamNotice", room.list("notices")}});
}

Player ownerOf(const Call& call, const Json& room) {
    return memberAt(call, room["places"][keyOf(0)]);
}

void requireOffice(const Call& call) {
    require(call.role.integer("officeLV") >= lowestOffice, "官品達到從六品解鎖");
}

void requireIdle(Call& call) {
    requireOffice(call);
    require(!openRoomOf(call, call.role.integer("userID")), "你已經在學習中");
}

Json& requestedRoom(Call& call) {
    return requireRow(academyOf(call).edit("rooms"), "teamID", call.request["teamID"], studyIsOver);
}

/// The number of the seat that the caller asks for, and may try for.
int requestedSeat(Call& call) {
    requireIdle(call);
    // The moment academyCoolTime itself still counts as waiting, which matches the test in enter.
    require(call.now > call.role.amount("academyCoolTime"), "冷卻時間未到，先休息一下吧");
    const int place = call.request.integer("seatID");
    require(place >= 1 && place <= seatCount, "席位不存在");
    return place;
}

void takeSeat(Call& call, Json& room, int place, Notice how = seated, const std::string& other = "") {
    seat(room, place, playerOf(call, call.role), call.now);
    post(room, call.now, how, call.role.text("nickName"), other);
    countDeed(call, "academyStudy");
}

Json enter(Call& call) {
    requireOffice(call);
    // Expired rooms go first, so the list below holds open ones only, including those just
    // reopened for the computer players.
    const Json settlement = collectSettlement(call);
    reopenComputerRooms(call);

    Json list = Json::array();
    for (const Json& room : roomsOf(call)) {
        const Player owner = ownerOf(call, room);
        list.push(Json::array({room["teamID"], owner.officeLV, owner.nickName, peopleIn(room), room["endTime"]}));
    }
    const Json* found = openRoomOf(call, call.role.integer("userID"));
    const Json own = found ? *found : Json::object();
    const Time coolTime = call.role.amount("academyCoolTime");
    const Json info = Json::array({own.amount("teamID"), call.role.integer("academyLv"), call.role.amount("academyExp"),
                                   coolTime >= call.now ? coolTime : 0, 0, own.amount("endTime"), settlement});
    Json reply = roomReply(call, own, info);
    reply.set("teamList", list);
    return reply;
}

Json enterRoom(Call& call) {
    const Json& room = requestedRoom(call);
    return roomReply(call, room, Json::array({room["endTime"]}));
}

Json sitDown(Call& call) {
    enum State { done, taken, ended };
    const int place = requestedSeat(call);
    Json& room = requestedRoom(call);
    // The end of the room takes precedence over a taken seat. Neither is refused; the caller gets
    // the state together with the room as it now stands.
    const State state = isOver(call, room) ? ended : placeOf(room, place).has("userID") ? taken : done;
    if (state == done) takeSeat(call, room, place);
    return roomReply(call, room, Json::array({room["endTime"], static_cast<int>(state)}));
}

Json robSeat(Call& call) {
    enum State { done, robbedByAnother = 2, officeRisen, ended, tooSoon };
    enum Outcome { none, won, lost, unopposed };
    const int place = requestedSeat(call);
    Json& room = requestedRoom(call);
    const Player robber = playerOf(call, call.role);
    const Player holder = memberAt(call, placeOf(room, place));
    // The wait is kept per holder, so a defeat by one does not stop an attempt on another.
    const auto nextTry = [&] { return call.role["academyDefeats"].amount(keyOf(holder.userID)); };
    // The room is read when answer is called, so a reply after takeSeat already shows the new
    // guest.
    const auto answer = [&](State state, Outcome outcome = none) {
        return roomReply(call, room, Json::array({static_cast<int>(outcome), 0, static_cast<int>(state), nextTry()}));
    };

    if (isOver(call, room)) return answer(ended);
    if (holder.userID == 0) {
        takeSeat(call, room, place);
        return answer(done, unopposed);
    }
    // The request names the holder the caller saw, so a seat that has changed hands since is not
    // robbed by mistake.
    if (holder.userID != call.request.integer("userID")) return answer(robbedByAnother);
    if (holder.officeLV > robber.officeLV) return answer(officeRisen);
    if (call.now < nextTry()) return answer(tooSoon);
    // A higher office wins outright. At equal office experience decides, and a tie goes to the
    // holder: 500 against 500 is repelled.
    if (holder.officeLV == robber.officeLV && holder.exp >= robber.exp) {
        call.role.edit("academyDefeats").set(keyOf(holder.userID), call.now + waitAfterDefeat);
        post(room, call.now, repelled, robber.nickName, holder.nickName);
        return answer(done, lost);
    }
    // The holder must be paid before takeSeat overwrites the place, which holds the ID and the
    // start time needed for the payment.
    settle(call, room, placeOf(room, place), kickedOut, robber.nickName);
    takeSeat(call, room, place, robbed, holder.nickName);
    return answer(done, won);
}

Json createRoom(Call& call) {
    requireIdle(call);
    take(call, AwardTuple::prop(academyToken));
    countDeed(call, "academyStudy");
    // Removing old rooms has to come before openRoom, or the reference to the new room could be
    // invalidated.
    const Json settlement = collectSettlement(call);
    const Json& room = openRoom(call, playerOf(call, call.role), call.now);
    return roomReply(call, room, Json::array({room["endTime"], settlement}));
}

Json research(Call& call) {
    requireOffice(call);
    const Amount level = increase(call.role, "academyLv");
    // The price is that of the level being reached: going from 4 to 5 costs 1500.
    const Amount cost = requireRow(call.table("academyLv"), "academyLv", level, "已達最高等級").amount("academyExp");
    require(call.role.amount("academyExp") >= cost, "經驗不足，無法升級");
    return Json::object({{"info", Json::array({level, increase(call.role, "academyExp", -cost)})}});
}

Json inquire(Call& call) {
    const int userID = call.request.integer("userID");
    const Json* room = openRoomOf(call, userID);
    if (!room) return Json::object({{"info", Json::array()}});
    const Player owner = ownerOf(call, *room);
    // The first value is 0 for the owner of the room and 1 for a guest.
    return Json::object(
        {{"info", Json::array({owner.userID == userID ? 0 : 1, room->amount("teamID"), owner.nickName, owner.officeLV,
                               peopleIn(*room), room->amount("income"), room->amount("endTime")})}});
}

// The 2000 experience set here covers the first three research levels, 300 + 600 + 900, and leaves
// 200.
const Feature academy({.commands = {{"210100", enter},
                                    {"210101", enterRoom},
                                    {"210102", sitDown},
                                    {"210103", robSeat},
                                    {"210104", createRoom},
                                    {"210105", research},
                                    {"210106", inquire}},
                       .tables = {{"academyBase", incomeTable}, {"academyLv", researchTable}},
                       .veteran = [](Call& call) { call.role.set("academyExp", 2'000); }});

}  // namespace
}  // namespace tavorin::server

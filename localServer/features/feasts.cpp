/*
 * Runs the feasts that players hold and visit, next to a street of feasts held by computer-made
 * players. Street feasts and the guests who come by themselves are worked out from the time at
 * each request, while a player's own feast and the seats that players took are stored. guestsOf
 * merges stored and computed guests; notices, scores, messages and the seat checks build on it. A
 * player's feast stays in the role after its end until the host looks at it through goMyFeast,
 * which books its score and clears it away.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/household.h"
#include "base/players.h"
#include "features/feasts.h"

// The feasts, the street and the keys under which they are kept are described in docs/protocol/feasts.md.
namespace tavorin::server {
namespace {

using feast::disruptionProp;
using feast::requireOffice;

constexpr int places = 6;
constexpr int visitsAllowed = 5;
constexpr Time guestInterval = 15 * minute;
constexpr std::string_view feastOver = "宴會已結束";

// The values are the join types in requests, guest rows and the feastJoin table. joinFeast checks
// the range from first to last and computedGuests picks from 1 to 4, so a new kind touches all of
// these.
enum JoinKind { goldGift = 1, richGoldGift, propGift, disruption };

Json feastBaseTable(const TableSetup&) {
    return Json::array(
        {Json::array(
             {1, "家宴", 200, Json::array({Json::array({2, 23, 0, 1}), Json::array({2, 24, 0, 1})}), 10, 3 * hour}),
         Json::array(
             {2, "官宴", 500, Json::array({Json::array({2, 56, 0, 1}), Json::array({2, 57, 0, 1})}), 20, 6 * hour})});
}

Json feastJoinTable(const TableSetup&) {
    const auto row = [](int type, std::string_view name, Json cost, int score, Amount silver) {
        return Json::array(
            {type, name, Json::array({std::move(cost)}), score, Json::array({Json::array({1, 2, 0, silver})})});
    };
    return Json::array({row(goldGift, "薄禮赴宴", Json::array({1, 4, 0, 50}), 10, 20'000),
                        row(richGoldGift, "厚禮赴宴", Json::array({1, 4, 0, 200}), 50, 100'000),
                        row(propGift, "攜禮赴宴", Json::array({2, 58, 0, 1}), 30, 50'000),
                        row(disruption, "放鼠搗亂", Json::array({2, disruptionProp, 0, 1}), -20, 10'000)});
}

// All zeros stand for an unknown type: no seats, and over from the moment it opens.
struct Kind {
    int type = 0;
    int seats = 0;
    Time length = 0;
};

Kind kindOf(const Call& call, int type) {
    for (const Json& row : call.table("feastBase").elements()) {
        if (row.integer("feastType") == type) {
            return {type, row.integer("seatNum"), row.amount("expiredSeconds")};
        }
    }
    return {};
}

const Json& joinRow(const Call& call, int joinType) {
    return call.row("feastJoin", joinType);
}

/// A feast that runs or ran: its host and its guests.
struct Feast {
    Player host;
    Kind kind;
    Time openTime = 0;
    bool isComputer = false;

    // The end is exclusive: a three-hour feast opened at 12:00 is over at 15:00 sharp.
    bool isOver(Time now) const { return now >= openTime + kind.length; }
    // The opening time keeps the guests of one host's successive feasts apart.
    std::string key() const { return fmt::format("{}:{}", host.userID, openTime); }
};

// Columns count from 1 when read: name 1, seat 2, user id 3, join type 4. guestsOf and joinFeast
// append the arrival as column 8, so a column added here would shift what the other methods read.
Json guestRow(const Player& guest, int seat, int joinType) {
    return Json::array({guest.nickName, seat, guest.userID, joinType, guest.figureID, guest.officeLV, guest.honorID});
}

/// The street's feast at a place at a time, kept by a computer-made player.
Feast streetFeastAt(const Call& call, int place, Time time) {
    // Nothing about a street feast itself is stored: the same place and time give the same feast
    // as long as the players and the table stay the same.
    const std::vector<Player> players = computerPlayers(call.areaType);
    const Kind kind = kindOf(call, place % 2 == 1 ? 1 : 2);
    // A place stays empty for a twelfth of a feast before its next host opens.
    const Time cycle = kind.length + kind.length / 12;
    // Shifts each place by 37 minutes more than the one before. Taking off a cycle makes the
    // offset negative at all six places with the present lengths, so a time from zero on gives a
    // round of at least 0.
    const Time offset = place * 37 * minute - cycle;
    // At place 1 the cycle is 195 minutes and the offset -158. Minute 1000 falls in round 5,
    // opened at minute 817 by the player at index 0 + 6 * 5 = 30, given more than 30 players. That
    // feast ended at 997 and the next opens at 1012, so in between the caller gets a feast that is
    // over.
    const Time round = (time - offset) / cycle;
    // Each place has hosts of its own, so that nobody holds two feasts at once.
    const int host = static_cast<int>((place - 1 + places * (round % places)) % std::ssize(players));
    return {.host = players[host], .kind = kind, .openTime = offset + round * cycle, .isComputer = true};
}

/// The street's feast at a place now.
Feast streetFeast(const Call& call, int place) {
    return streetFeastAt(call, place, call.now);
}

std::optional<Feast> ownFeast(const Call& call, const Json& role) {
    const Json& feast = role["feast"];
    // A feast past its end still counts here; it goes away when goMyFeast closes it.
    if (!feast.isObject()) return std::nullopt;
    return Feast{.host = playerOf(call, role),
                 .kind = kindOf(call, feast.integer("type")),
                 .openTime = feast.amount("openTime")};
}

/// The guests who came by themselves: one seat in three stays free at the street's feasts; at a player's own feast
/// one comes every quarter of an hour, but the last two seats wait for real guests.
std::vector<std::pair<Time, Json>> computedGuests(const Call& call, const Feast& feast) {
    std::vector<std::pair<Time, Json>> guests;
    const std::vector<Player> players = computerPlayers(call.areaType);
    // A host who is not in the list gets the list's size as index, which the remainder further
    // down turns into a start at 0.
    const int hostIndex =
        static_cast<int>(std::ranges::find(players, feast.host.userID, &Player::userID) - players.begin());
    for (int seat = 1; seat <= feast.kind.seats; ++seat) {
        Time arrival = 0;
        int joinType = 0;
        if (feast.isComputer) {
            // 7 leaves 1 when divided by 3, so every third seat is free and the opening time
            // decides which: opened at minute 817, a feast of 10 seats leaves 2, 5 and 8 empty.
            if ((seat * 7 + feast.openTime / minute) % 3 == 0) continue;
            // The two extra shares put the last arrival before the end: with 10 seats in three
            // hours, guests are due 15 minutes apart and seat 10 after two and a half hours.
            arrival = feast.openTime + seat * feast.kind.length / (feast.kind.seats + 2);
            joinType = 1 + (seat + hostIndex) % 4;
        } else {
            if (seat > feast.kind.seats - 2) break;
            arrival = feast.openTime + seat * guestInterval;
            // Seats 1 to 4 bring types 2, 3, 4 and 1, worth 50 + 30 - 20 + 10 = 70 points, so
            // eight computed guests make 140.
            joinType = 1 + seat % 4;
        }
        const Player& guest = players[(hostIndex + seat * 3) % std::ssize(players)];
        // The host does not sit at his own feast; the seat stays free instead of going to the next
        // player.
        if (guest.userID == feast.host.userID) continue;
        guests.emplace_back(arrival, guestRow(guest, seat, joinType));
    }
    return guests;
}

Json& joinedOf(Call& call, const Feast& feast) {
    return call.area.edit("feastGuests").edit(feast.key());
}

/// Everyone seated by now, by seat: those who took a seat themselves, and those who came by themselves to a seat that
/// was still free. Each row ends with the time of arrival.
std::vector<Json> guestsOf(Call& call, const Feast& feast) {
    std::vector<Json> guests;
    // Nobody arrives after the end, so a feast looked at late has the same guests as at its close.
    const Time until = std::min(call.now, feast.openTime + feast.kind.length);
    for (const Json& row : joinedOf(call, feast).elements()) guests.push_back(row);
    for (const auto& [arrival, row] : computedGuests(call, feast)) {
        if (arrival > until) continue;
        // At a player's feast opened at 12:00, the guest of seat 3 is due at 12:45. Someone who
        // took that seat at 12:30 keeps it, and the computed guest is left out, not moved to
        // another seat.
        const auto taken = [&](const Json& other) {
            return other.integer(2) == row.integer(2) && other.amount(8) <= arrival;
        };
        if (std::ranges::any_of(guests, taken)) continue;
        Json timed = row;
        guests.push_back(timed.push(arrival));
    }
    // The order is by time of arrival, not by seat number.
    std::ranges::sort(guests, {}, [](const Json& row) { return row.amount(8); });
    return guests;
}

Json noticeOf(Call& call, const Feast& feast) {
    Json notice = Json::array();
    for (const Json& row : guestsOf(call, feast)) notice.push(row);
    return notice;
}

Amount scoreOf(Call& call, const std::vector<Json>& guests) {
    // Can fall below zero, since a disruption counts -20: together with one gift worth 10 the sum
    // is -10.
    Amount score = 0;
    for (const Json& guest : guests) score += joinRow(call, guest.integer(4)).amount("holdScore");
    return score;
}

Json feastInfo(const Feast& feast) {
    return Json::array({feast.host.nickName, feast.kind.type, feast.host.userID, feast.openTime, feast.host.figureID,
                        feast.host.officeLV, feast.host.honorID});
}

// Host id is column 2 and opening time column 4, the pair by which streetList tells feasts apart.
// feastInfo has another order, so one cannot stand in for the other.
Json runningRecord(const Feast& feast) {
    return Json::array(
        {feast.host.nickName, feast.host.userID, feast.kind.type, feast.openTime, feast.host.vipLV > 0 ? 1 : 0});
}

Json streetRecord(const Feast& feast, Time now) {
    return feast.isOver(now) ? Json::array() : runningRecord(feast);
}

/// The street as the player last saw it leaves the feasts that have since gone as the replaced ones.
Json streetList(Call& call) {
    Json list = Json::array();
    // Each run replaces what the player last saw, so a second run within one request would report
    // no replaced feasts.
    Json& seen = call.role.edit("feastStreetSeen");
    for (int place = 1; place <= places; ++place) {
        const Json current = streetRecord(streetFeast(call, place), call.now);
        const Json& before = seen[keyOf(place)];
        const bool isSame = before.amount(2) == current.amount(2) && before.amount(4) == current.amount(4);
        // Copies the earlier record into the row before the next step overwrites it. At a first
        // look there is no record, and nothing is reported as replaced.
        list.push(Json::array({place, current, isSame || before.isNull() ? Json::array() : before}));
        seen.set(keyOf(place), current);
    }
    return list;
}

/// A running or ended feast of a computer-made player on the street, or of a role.
std::optional<Feast> findFeast(Call& call, int hostID, Time openTime) {
    // Looks at the present round of each place: an ended street feast is found until the next host
    // opens there, a player's own until it is closed.
    for (int place = 1; place <= places; ++place) {
        const Feast feast = streetFeast(call, place);
        if (feast.host.userID == hostID && feast.openTime == openTime) return feast;
    }
    for (const auto& [account, role] : call.area["roles"].members()) {
        if (role.integer("userID") != hostID) continue;
        const std::optional<Feast> feast = ownFeast(call, role);
        if (feast && feast->openTime == openTime) return feast;
    }
    return std::nullopt;
}

/// The feast that a player holds now, if any.
std::optional<Feast> runningFeastOf(Call& call, int hostID) {
    for (int place = 1; place <= places; ++place) {
        const Feast feast = streetFeast(call, place);
        if (feast.host.userID == hostID && !feast.isOver(call.now)) return feast;
    }
    for (const auto& [account, role] : call.area["roles"].members()) {
        if (role.integer("userID") != hostID) continue;
        const std::optional<Feast> feast = ownFeast(call, role);
        if (feast && !feast->isOver(call.now)) return feast;
    }
    return std::nullopt;
}

int visitsUsed(Call& call) {
    return daily(call).integer("feastVisits");
}

/// The disrupters of the player's feasts, ended and running.
Json enemiesOf(Call& call) {
    // Stored rows come from closed feasts, the others from the feast still in the role.
    // closeOwnFeast moves these over as it clears the feast, so no visit is listed twice.
    Json enemies = Json::array();
    for (const Json& enemy : call.role.list("feastEnemies")) enemies.push(enemy);
    if (const std::optional<Feast> own = ownFeast(call, call.role)) {
        for (const Json& guest : guestsOf(call, *own)) {
            if (guest.integer(4) != disruption) continue;
            enemies.push(Json::array(
                {guest.amount(3), guest.text(1), joinRow(call, disruption)["joinFormat"], guest.amount(8)}));
        }
    }
    Json shown = Json::array();
    // Each row holds id, name, cost and arrival. Columns 5 and 6 add the type and opening time of
    // the feast that the disrupter holds now, or 0 and 0. They are worked out at each look, and
    // the stored rows stay at four columns.
    for (Json enemy : enemies.elements()) {
        const std::optional<Feast> hosting = runningFeastOf(call, enemy.integer(1));
        enemy.push(hosting ? hosting->kind.type : 0);
        enemy.push(hosting ? hosting->openTime : 0);
        shown.push(std::move(enemy));
    }
    return shown;
}

Json enter(Call& call) {
    requireOffice(call);
    const std::optional<Feast> own = ownFeast(call, call.role);
    const bool enemyHosts =
        std::ranges::any_of(enemiesOf(call).elements(), [](const Json& enemy) { return enemy.integer(5) > 0; });
    return Json::object({{"info", Json::array({Json::array({visitsAllowed, visitsUsed(call)}), own ? 1 : 0,
                                               own ? own->openTime : 0, 0, enemyHosts ? 1 : 0})},
                         {"list", streetList(call)}});
}

// Messages and rank.

/// A feast's line among the player's messages: its time, its kind, its guests, its score and its disrupters.
Json historyRow(Call& call, const Feast& feast, const std::vector<Json>& guests) {
    const int disrupters = static_cast<int>(
        std::ranges::count_if(guests, [](const Json& guest) { return guest.integer(4) == disruption; }));
    const Time open = feast.openTime;
    // Hours and minutes come from the time of day within openTime: minute 817 gives 13:37.
    const std::string holdTime = fmt::format("{:02}:{:02}", open % day / hour, open % hour / minute);
    return Json::array({holdTime, feast.kind.type, static_cast<int>(guests.size()), scoreOf(call, guests), disrupters});
}

Json visitMessages(Call& call) {
    requireOffice(call);
    // The feast that the player holds now comes first, as it stands.
    Json mine = Json::array();
    if (const std::optional<Feast> own = ownFeast(call, call.role)) {
        mine.push(historyRow(call, *own, guestsOf(call, *own)));
    }
    if (call.role["feastHistory"].isArray()) {
        for (const Json& past : call.role["feastHistory"].elements()) mine.push(past);
    }
    return Json::object({{"my", mine}, {"enemy", enemiesOf(call)}});
}

Json rankList(Call& call) {
    requireOffice(call);
    struct Entry {
        std::string name;
        int userID;
        Amount score;
    };
    std::vector<Entry> entries;
    const std::vector<Player> players = computerPlayers(call.areaType);
    // Needs at least 20 computer-made players. Their scores are fixed, from 3000 in steps of 140
    // down to 340.
    for (std::size_t place = 0; place < 20; ++place) {
        entries.push_back({players[place].nickName, players[place].userID, 3000 - static_cast<Amount>(place) * 140});
    }
    for (const auto& [account, role] : call.area["roles"].members()) {
        if (role.amount("feastScore") > 0)
            entries.push_back({role.text("nickName"), role.integer("userID"), role.amount("feastScore")});
    }
    // Being stable, the sort leaves a computer-made player ahead of a role with the same score.
    std::ranges::stable_sort(entries, std::greater{}, &Entry::score);
    Json rows = Json::array();
    int own = 0;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        rows.push(Json::array({entries[index].name, entries[index].userID, entries[index].score}));
        if (entries[index].userID == call.role.integer("userID")) own = static_cast<int>(index) + 1;
    }
    return Json::object(
        {{"partyScore", rows},
         {"rank", Json::array({own > 0 ? std::to_string(own) : "未上榜", call.role.amount("feastScore")})}});
}

// Looking up, entering and joining.

Json inquire(Call& call) {
    requireOffice(call);
    const Json& typed = call.request["userID"];
    const std::optional<double> number = typed.toNumber();
    // Accepts whole numbers from 1 to 2147483647, since a larger one would not fit the int it is
    // cast to. 12.5 or -3 ends like an unknown player, with an empty info.
    const std::optional<Player> player =
        number && *number == std::floor(*number) && *number > 0 && *number < 2'147'483'648.0
            ? findPlayer(call, static_cast<int>(*number))
            : std::nullopt;
    if (!player) return Json::object({{"info", Json::array()}});
    const std::optional<Feast> feast = runningFeastOf(call, player->userID);
    if (!feast) return Json::object({{"info", Json::array({player->nickName, 0, 0, 0})}});
    return Json::object({{"info", Json::array({player->nickName, feast->kind.type,
                                               static_cast<int>(guestsOf(call, *feast).size()), feast->openTime})}});
}

/// A feast tapped on the street that has ended leaves its place in the reply's street, even where another host has
/// opened there since: the street tells the ended feast by its place, and the player tapped the one that has gone.
void showEnded(Call& call, Json& list, int place) {
    if (place < 1 || place > list.size() || list[place][2].text(1).empty()) return;
    // Working the feast out at its own opening time gives back the same round, even when later
    // ones have opened since. Host and time are then compared because both come from the request
    // and need not belong together.
    const Feast tapped = streetFeastAt(call, place, call.request.amount("holdTime"));
    const bool isTapped =
        tapped.host.userID == call.request.integer("userID") && tapped.openTime == call.request.amount("holdTime");
    list.edit(place) = Json::array({place, Json::array(), isTapped ? runningRecord(tapped) : Json::array()});
    // The feast there now comes onto the street at the next look.
    call.role.edit("feastStreetSeen").set(keyOf(place), Json::array());
}

Json intoFeast(Call& call) {
    requireOffice(call);
    const std::optional<Feast> feast = findFeast(call, call.request.integer("userID"), call.request.amount("holdTime"));
    const bool isOpen = feast && !feast->isOver(call.now);
    // From the street an ended feast only redraws the street; any other road to it is closed.
    require(isOpen || call.request.has("seatID"), feastOver);
    Json reply = Json::object({{"info", isOpen ? feastInfo(*feast) : Json::array()},
                               {"notice", isOpen ? noticeOf(call, *feast) : Json::array()}});
    Json list = streetList(call);
    // Has to follow streetList, which would otherwise overwrite the record that is emptied here.
    if (!isOpen) showEnded(call, list, call.request.integer("seatID"));
    reply.set("list", list);
    return reply;
}

Json joinFeast(Call& call) {
    requireOffice(call);
    const int joinType = call.request.integer("joinType");
    const int seat = call.request.integer("seatID");
    const int hostID = call.request.integer("userID");
    const int self = call.role.integer("userID");
    require(joinType >= goldGift && joinType <= disruption, "赴宴方式錯誤");
    require(hostID != self, "不能赴自己的宴會");
    const std::optional<Feast> feast = findFeast(call, hostID, call.request.amount("holdTime"));
    require(feast && !feast->isOver(call.now), feastOver);
    require(seat >= 1 && seat <= feast->kind.seats, "席位不存在");
    const std::vector<Json> guests = guestsOf(call, *feast);
    require(std::ranges::none_of(guests, [&](const Json& guest) { return guest.integer(3) == self; }),
            "你已在此宴會入座");
    require(visitsUsed(call) < visitsAllowed, "赴宴次數不足！");

    // A seat taken in the meantime is no error: nothing is charged, no visit is counted, and the
    // reply shows who sits there.
    const bool isTaken = std::ranges::any_of(guests, [&](const Json& guest) { return guest.integer(2) == seat; });
    Json awards = Json::array();
    if (!isTaken) {
        const Json& row = joinRow(call, joinType);
        take(call, parseAwards(row.list("joinFormat")));
        awards = give(call, parseAwards(row.list("joinRewardFormat")));
        Json guest = guestRow(playerOf(call, call.role), seat, joinType);
        // The arrival becomes column 8, which guestsOf compares and sorts by.
        joinedOf(call, *feast).push(guest.push(call.now));
        increase(daily(call), "feastVisits");
    }
    return Json::object({{"info", Json::array({call.role.amount("gold"), awards, visitsUsed(call)})},
                         {"notice", noticeOf(call, *feast)}});
}

// The player's own feast.

Json openFeast(Call& call) {
    requireOffice(call);
    // Also refuses while an ended feast waits for the host to look at it, as its score is still to
    // be booked.
    require(!ownFeast(call, call.role), "宴會正在舉辦中");
    const int type = call.request.integer("partyType");
    const Json& row = requireRow(call.table("feastBase"), "feastType", type, "宴會類型錯誤");
    take(call, parseAwards(row.list("holdFormat")));
    take(call, AwardTuple::of(PlayerValue::gold, row.amount("holdGold")));
    // Length and seats are not stored but looked up by type, so a change to feastBase also reaches
    // feasts already open.
    call.role.set("feast", Json::object({{"type", type},
                                         {"openTime", call.now},
                                         {"isOpen", call.request.integer("isOpen", 1) == 1 ? 1 : 0},
                                         {"seenUntil", call.now}}));
    return Json::object({{"info", feastInfo(*ownFeast(call, call.role))}});
}

/// Ends the player's feast: its score becomes points and rank, and it goes to the messages.
void closeOwnFeast(Call& call, const Feast& feast, const std::vector<Json>& guests) {
    // Works on the guests that the caller gathered beforehand, since the stored rows are erased
    // below.
    const Amount score = scoreOf(call, guests);
    // A score below zero counts as 0 and takes nothing away. Points are spent in the shop, while
    // feastScore is what the rank goes by.
    call.role.set("feastPoints", call.role.amount("feastPoints") + std::max<Amount>(score, 0));
    increase(call.role, "feastScore", std::max<Amount>(score, 0));
    Json& history = call.role.edit("feastHistory");
    if (!history.isArray()) history = Json::array();
    // Newest first, the order in which visitMessages lists them after the feast still in the role.
    history.editElements().insert(history.editElements().begin(), historyRow(call, feast, guests));
    Json& enemies = call.role.edit("feastEnemies");
    if (!enemies.isArray()) enemies = Json::array();
    for (const Json& guest : guests) {
        if (guest.integer(4) != disruption) continue;
        enemies.push(
            Json::array({guest.amount(3), guest.text(1), joinRow(call, disruption)["joinFormat"], guest.amount(8)}));
    }
    call.area.edit("feastGuests").erase(feast.key());
    call.role.erase("feast");
}

Json goMyFeast(Call& call) {
    requireOffice(call);
    const std::optional<Feast> feast = ownFeast(call, call.role);
    require(feast.has_value(), "當前沒有舉辦宴會");
    const std::vector<Json> guests = guestsOf(call, *feast);
    const Time seenUntil = call.role["feast"].amount("seenUntil");
    Json leave = Json::array();
    for (const Json& guest : guests) {
        // Reports those who came since the last look. With a feast opened at 12:00 and seen at
        // 12:20, a look at 12:40 names the guest of 12:30 but not the one of 12:15.
        if (guest.amount(8) > seenUntil) leave.push(Json::array({guest.text(1), guest.integer(4)}));
    }
    const bool isOver = feast->isOver(call.now);
    // Built before the feast is closed, since noticeOf still reads the stored guests.
    Json reply = Json::object({{"info", feastInfo(*feast)},
                               {"notice", noticeOf(call, *feast)},
                               {"leave", leave},
                               {"result", Json::array({isOver ? 1 : 0})}});
    if (isOver) {
        closeOwnFeast(call, *feast, guests);
    } else {
        call.role.edit("feast").set("seenUntil", call.now);
    }
    return reply;
}

const Feature feasts({.commands = {{"190100", enter},
                                   {"190104", visitMessages},
                                   {"190105", inquire},
                                   {"190106", intoFeast},
                                   {"190107", joinFeast},
                                   {"190108", openFeast},
                                   {"190109", rankList},
                                   {"190110", goMyFeast}},
                      .tables = {{"feastBase", feastBaseTable}, {"feastJoin", feastJoinTable}},
                      .veteran = [](Call& call) {
                          call.role.set("feastPoints", 300);
                          // A feast of type 1 uses up 23 and 24, one of type 2 uses 56 and 57, and
                          // the last two pay for propGift and disruption, so the props last for
                          // five of each.
                          for (const int prop : {23, 24, 56, 57, 58, disruptionProp}) {
                              increase(call.role.edit("props"), keyOf(prop), 5);
                          }
                      }});

}  // namespace
}  // namespace tavorin::server

/*
 * Ranks players by score, for the caller's area alone and together with the rival areas, and pays
 * for one worship per board a day. Boards are rebuilt from the player lists on every request; what
 * is kept between requests is the worship counters in the daily record, keyed by board number.
 * Both show commands sort and cut with ranked first and then look the caller up with ownPlace in
 * the cut list. Both worship commands pass through worshipOnce, which checks the board, counts the
 * worship and draws the answering line.
 */
#include <algorithm>
#include <array>

#include "base/allowances.h"
#include "base/awards.h"
#include "base/deeds.h"
#include "base/household.h"
#include "base/players.h"
#include "base/writtenTables.h"

namespace tavorin::server {
namespace {

// The numbers matter: they arrive as rankType and key the worship counters. The order matters too,
// since worshipOnce accepts a range: 1 to 3 for the local boards, 4 and 5 for the cross ones.
enum class Board { influence = 1, point, favor, crossPlayers, crossAlliances };

using enum Board;

constexpr std::size_t boardLength = 100;
constexpr Amount worshipGold = 10;
constexpr Amount worshipExp = 50;
constexpr std::array rivalAreas = {20, 21};
constexpr std::array allianceNames = {"凌煙閣", "青雲社", "聽雨樓", "忠義堂", "瀚海盟", "白鹿院", "鐵騎營", "望江亭"};
// Eight names over two areas give four alliances each. rivalAlliances takes the names by a running
// count, so the number of names has to stay a multiple of the number of areas for all of them to
// be used.
constexpr int alliancesPerArea = std::ssize(allianceNames) / std::ssize(rivalAreas);

// Every board other than point and favor falls through to the attribute total, so influence and
// crossPlayers share one score.
Amount scoreOf(const Player& player, Board board) {
    if (board == point) return Json(player.map.pointID()).asAmount();
    return board == favor ? player.favor : player.attributes.total();
}

/// The board's first places, highest score first and, among equals, in the order given.
std::vector<Player> ranked(const std::vector<Player>& players, Board board) {
    // Each score is worked out once: a campaign point is written out as text and read back as a number.
    std::vector<std::pair<Amount, std::size_t>> order;
    order.reserve(players.size());
    for (std::size_t at = 0; at < players.size(); ++at) order.emplace_back(scoreOf(players[at], board), at);
    // Only the score is compared, and the sort is stable, so equal scores keep their input order.
    // The index beside each score leads back to the player without moving whole players about
    // during the sort.
    std::ranges::stable_sort(order, std::greater(), &std::pair<Amount, std::size_t>::first);
    if (order.size() > boardLength) order.resize(boardLength);
    std::vector<Player> places;
    places.reserve(order.size());
    for (const auto& [score, at] : order) places.push_back(players[at]);
    return places;
}

/// 0 for a role that is not on the board.
Amount ownPlace(const Call& call, const std::vector<Player>& board) {
    // Expects a list already sorted and cut by ranked: the caller in 100th position gets 100, the
    // one in 101st is no longer found and gets 0.
    const auto own = std::ranges::find(board, call.role.integer("userID"), &Player::userID);
    return own == board.end() ? 0 : own - board.begin() + 1;
}

// Reads the counter that worshipOnce raises; it is 0 until the board has been worshipped that day.
int worshipFlag(Call& call, Board board) {
    return daily(call)["worshipped"].integer(static_cast<int>(board));
}

/// Gives the row of the line that the worshipped player answers with.
int worshipOnce(Call& call, Board first, Board last) {
    const int rankType = call.request.integer("rankType");
    // The enum's underlying type is int, so any number sent converts without harm and a stray one
    // such as 9 is refused by the comparison.
    require(Board{rankType} >= first && Board{rankType} <= last, "榜單不存在");
    // The counter is raised and tested in one step: the first worship brings it to 1 and passes, a
    // second brings it to 2 and is refused.
    require(increase(daily(call).edit("worshipped"), keyOf(rankType)) == 1, "今日已膜拜");
    countDeed(call, "worship");
    return call.random(1, call.table("rank").size());
}

Json showLocalBoards(Call& call) {
    Json reply = Json::object();
    const std::vector<Player> everyone = areaPlayers(call);
    // The order of these pairs is part of the reply: "rank" and "worship" are pushed once per
    // round, so their first entry belongs to influence, the second to point and the third to
    // favor.
    for (const auto& [board, field] : {std::pair{influence, "influence"}, {point, "point"}, {favor, "favor"}}) {
        const std::vector<Player> players = ranked(everyone, board);
        for (const Player& player : players) {
            // A campaign point is sent in its written form; the number from scoreOf serves for
            // sorting only.
            const Json score = board == point ? Json(player.map.pointID()) : Json(scoreOf(player, board));
            reply.edit(field).push(
                Json::array({player.nickName, player.officeLV, score, player.userID, player.honorID}));
        }
        reply.edit("rank").push(ownPlace(call, players));
        reply.edit("worship").push(worshipFlag(call, board));
    }
    return reply;
}

Json worshipLocally(Call& call) {
    // The target is checked before worshipOnce, so naming an unknown player or oneself does not
    // use up the day's worship.
    const auto player = findPlayer(call, call.request.integer("userID"));
    require(player && player->areaType == call.areaType, "玩家不存在");
    require(player->userID != call.role.integer("userID"), "不能膜拜自己");
    const int line = worshipOnce(call, influence, favor);
    const int bonus = drawMiracle(call, Miracle::worship);
    // Paid before the reply is built, because the reply reads the role's gold and should carry the
    // new balance. A bonus of 5 would pay 15 gold and set the reply's flag to 1; no bonus pays 10
    // and leaves it 0.
    give(call, AwardTuple::of(PlayerValue::gold, worshipGold + bonus));
    return Json::object(
        {{"info", Json::array({line, call.role["gold"], player->figureID, bonus > 0 ? 1 : 0, player->honorID})}});
}

struct RivalAlliance {
    int allianceID;
    std::string name;
    int lv;
    // Held by value, since the player list it is taken from lasts only for one round of the loop
    // in rivalAlliances.
    Player leader;
    int memberCount = 0;
    Amount influence = 0;
};

/// The players of each rival area, dealt out to its alliances. Strongest first.
std::vector<RivalAlliance> rivalAlliances() {
    std::vector<RivalAlliance> alliances;
    for (const int area : rivalAreas) {
        const std::vector<Player> players = computerPlayers(area);
        for (int seat = 0; seat < alliancesPerArea; ++seat) {
            // Area 21, seat 2 becomes alliance 2102 at level 6 - 2 - 1 = 3. The ID and name depend
            // on area and seat alone, not on strength. The player at the seat's own index leads,
            // so an area needs at least four players.
            RivalAlliance alliance{area * 100 + seat, allianceNames.at(alliances.size()), 6 - seat - area % 2,
                                   players[seat]};
            // Deals like cards, every fourth player to the same seat: of ten players, seat 1 gets
            // indexes 1, 5 and 9, while seat 3 gets only 3 and 7.
            for (std::size_t member = seat; member < players.size(); member += alliancesPerArea) {
                ++alliance.memberCount;
                alliance.influence += players[member].attributes.total();
            }
            alliances.push_back(alliance);
        }
    }
    std::ranges::sort(alliances, std::greater(), &RivalAlliance::influence);
    return alliances;
}

Json showCrossBoards(Call& call) {
    std::vector<Player> players = areaPlayers(call);
    for (const int area : rivalAreas) {
        // The caller's own area is left out here because its players already came from
        // areaPlayers.
        if (area != call.areaType) std::ranges::copy(computerPlayers(area), std::back_inserter(players));
    }
    players = ranked(players, crossPlayers);

    const Amount place = ownPlace(call, players);
    // The caller's place travels as a list of one, or as an empty list when outside the first
    // hundred; the second list, for alliances, stays empty.
    Json reply =
        Json::object({{"worship", Json::array({worshipFlag(call, crossPlayers), worshipFlag(call, crossAlliances)})},
                      {"info", Json::array({place > 0 ? Json::array({place}) : Json::array(), Json::array()})}});
    for (const Player& player : players) {
        reply.edit("fluence").push(
            Json::array({player.areaType, player.nickName, player.officeLV, player.attributes.total(), player.userID}));
    }
    for (const RivalAlliance& each : rivalAlliances()) {
        reply.edit("alliance")
            .push(Json::array({each.leader.areaType, each.name, each.influence, each.lv, each.allianceID, 0,
                               each.leader.nickName, each.memberCount}));
    }
    return reply;
}

// Rebuilds the alliances to search them, which works because their IDs come out the same each
// time. The leader is returned as a copy, and an unknown ID gives an empty result.
std::optional<Player> findLeader(int allianceID) {
    for (const RivalAlliance& alliance : rivalAlliances()) {
        if (alliance.allianceID == allianceID) return alliance.leader;
    }
    return std::nullopt;
}

Json worshipAcrossServers(Call& call) {
    const int line = worshipOnce(call, crossPlayers, crossAlliances);
    const int id = call.request.integer("id");
    // worshipOnce has already limited rankType to the two cross boards, so whatever is not
    // crossPlayers is crossAlliances. The id is a user ID for the former and an alliance ID for
    // the latter, whose leader stands in as the worshipped player.
    const auto player = Board{call.request.integer("rankType")} == crossPlayers ? findPlayer(call, id) : findLeader(id);
    require(player.has_value(), "膜拜對象不存在");
    give(call, AwardTuple::of(PlayerValue::exp, worshipExp));
    return Json::object(
        {{"worship", Json::array({line, player->officeLV, player->figureID, player->nickName, player->honorID})},
         {"info", Json::array({worshipExp})}});
}

const Feature rankings({.commands = {{"120100", showLocalBoards},
                                     {"120101", worshipLocally},
                                     {"200100", showCrossBoards},
                                     {"200101", worshipAcrossServers}},
                        .tables = {writtenTable("rank")}});

}  // namespace
}  // namespace tavorin::server

#include "base/players.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/awards.h"
#include "base/keptByRole.h"
#include "engine/core/utf8.h"

namespace tavorin::server {
namespace {

constexpr int figuresPerSex = 10;
constexpr int femaleFigureBase = 1'000;
constexpr std::size_t longestName = 8;

// A player's number starts with the area. Roles count up from 1 in it, computer-made players from 90001: 2290001.
constexpr int idsPerArea = 100'000;
constexpr int computerIDBase = 90'000;
constexpr int computerPlayersPerArea = 40;

/// The first few go to computer-made players: one sovereign, so that the palace opens on its first tab, and princes.
constexpr std::array titleIDs = {192, 62, 63, 64, 65, 66, 193, 194, 67, 68, 195, 196, 197, 270};
/// The other titles have no holder, so that the palace has empty seats too.
constexpr int titledPlayers = 6;

constexpr std::array surnames = {"歐陽", "李", "沈", "司馬", "顧", "蕭", "陸", "上官", "葉", "楚", "程", "夏侯",
                                 "柳",   "江", "宋", "南宮", "紀", "傅", "唐", "令狐", "祁", "衛", "舒"};
constexpr std::array maleNames = {"長風", "子墨", "雲帆", "景行", "懷瑾", "承宇", "望之", "伯庸", "清越",
                                  "修遠", "明軒", "鶴鳴", "逸塵", "廷玉", "仲達", "知遠", "慕白"};
constexpr std::array femaleNames = {"若蘭", "婉清", "疏影", "芷晴", "語嫣", "青黛",
                                    "採薇", "月如", "靜姝", "南枝", "晚照"};

template <class Pool>
auto pickFrom(const Pool& pool, int index) {
    return pool[static_cast<std::size_t>(index) % pool.size()];
}

Player computerPlayer(int areaType, int place) {
    const int seed = areaType * 7 + place;
    const bool isFemale = place % 3 == 0;
    const int standing = computerPlayersPerArea + 1 - place;
    // Cubic, so that a new role and a veteran each have neighbours in the ranks.
    const Amount strength = Amount{standing} * standing * standing * (8 + areaType % 3) + 40;
    const auto varied = [&](int salt) { return strength * (100 + salt * (seed % 7 - 3)) / 100; };

    Player player;
    player.userID = computerIDBase + areaType * idsPerArea + place;
    player.areaType = areaType;
    player.nickName = pickFrom(surnames, seed);
    player.nickName += isFemale ? pickFrom(femaleNames, seed) : pickFrom(maleNames, seed);
    player.figureID = (isFemale ? femaleFigureBase : 0) + seed % figuresPerSex + 1;
    player.officeLV = 1 + standing * 2 / 5;
    player.vipLV = standing * (seed % 3 + 1) / 12;
    if (place <= titledPlayers) player.titles = {player.honorID = pickFrom(titleIDs, place - 1)};
    player.attributes = {varied(5), varied(-5), varied(-2), varied(2)};
    player.exp = varied(3) / 4;
    player.favor = standing * (standing + seed % 9);
    player.map = {.mapID = standing * 2 - seed % 2, .strongholdID = seed % 5 + 1, .progress = 1};
    return player;
}

/// A role as others see it, the same all day: a timed title is worn up to a midnight, that second included.
Player seenRole(const Call& call, const std::string& account, const Json& role) {
    static KeptByRole<Player, Time> kept;
    return kept.get(call, startOfDay(call.now - 1), account, role, [&] { return playerOf(call, role); });
}

std::optional<Player> computerPlayerOf(int userID) {
    const int place = userID % idsPerArea - computerIDBase;
    if (place < 1 || place > computerPlayersPerArea) return std::nullopt;
    return computerPlayer(userID / idsPerArea, place);
}

}  // namespace

std::string MapPosition::pointID() const {
    return fmt::format("{:03}{:02}{:02}", mapID, strongholdID, progress);
}

Json MapPosition::toJson() const {
    return Json::array({pointID(), mapID, strongholdID, progress});
}

MapPosition mapPositionOf(const Json& role) {
    const Json& map = role["map"];
    return {map.integer("mapID", 1), map.integer("strongholdID", 1), map.integer("progress", 1)};
}

Player playerOf(const Call& call, const Json& role) {
    const auto isValid = [&](int propID) { return isPropValid(call, role, propID); };
    std::vector<int> titles;
    std::ranges::copy_if(titleIDs, std::back_inserter(titles), isValid);
    return {.userID = role.integer("userID"),
            .areaType = call.areaType,
            .nickName = role.text("nickName"),
            .figureID = role.integer("figureID"),
            .officeLV = role.integer("officeLV"),
            .vipLV = role.integer("vipLV"),
            .honorID = isValid(role.integer("honorID")) ? role.integer("honorID") : 0,
            .titles = titles,
            .attributes = roleAttributes(call, role),
            .exp = role.amount("exp"),
            .favor = totalFavor(role),
            .map = mapPositionOf(role)};
}

std::vector<Player> computerPlayers(int areaType) {
    std::vector<Player> players;
    for (int place = 1; place <= computerPlayersPerArea; ++place) players.push_back(computerPlayer(areaType, place));
    return players;
}

std::vector<Player> areaPlayers(const Call& call) {
    std::vector<Player> roles;
    for (const auto& [account, role] : call.area["roles"].members()) {
        if (role.has("userID")) roles.push_back(seenRole(call, account, role));
    }
    // A title that a role has won passes to it from the computer-made player who wore it: each has one holder.
    std::vector<Player> players = computerPlayers(call.areaType);
    for (Player& player : players) {
        const bool isTaken = std::ranges::any_of(
            roles, [&](const Player& role) { return std::ranges::count(role.titles, player.honorID) > 0; });
        if (player.honorID == 0 || !isTaken) continue;
        player.titles.clear();
        player.honorID = 0;
    }
    players.insert(players.end(), roles.begin(), roles.end());
    return players;
}

std::optional<Player> findPlayer(const Call& call, int userID) {
    for (const auto& [account, role] : call.area["roles"].members()) {
        if (role.has("userID") && role.integer("userID") == userID) return seenRole(call, account, role);
    }
    return computerPlayerOf(userID);
}

PlayerFinder::PlayerFinder(const Call& call) : call_(call) {
    // The first role of a number wins, as in `findPlayer`.
    for (const auto& entry : call.area["roles"].members()) {
        if (entry.second.has("userID")) roles_.emplace(entry.second.integer("userID"), &entry);
    }
}

std::optional<Player> PlayerFinder::find(int userID) const {
    const auto found = roles_.find(userID);
    if (found == roles_.end()) return computerPlayerOf(userID);
    return seenRole(call_, found->second->first, found->second->second);
}

bool isNameTaken(const Call& call, std::string_view nickName) {
    return std::ranges::count(areaPlayers(call), nickName, &Player::nickName) > 0;
}

std::optional<std::string> findNameFault(const Call& call, std::string_view nickName) {
    if (nickName.empty()) return "昵稱不能為空";
    // The names that the client makes up in skip mode end in digits, which may pass the limit.
    const std::string_view stem = nickName.substr(0, nickName.find_last_not_of("0123456789") + 1);
    if (utf8::decode(stem).size() > longestName || nickName.size() - stem.size() > 2 * longestName) return "昵稱過長";
    if (isNameTaken(call, nickName)) return "該昵稱已被使用";
    return std::nullopt;
}

bool isOrdinaryFigure(int figureID) {
    const int head = figureID > femaleFigureBase ? figureID - femaleFigureBase : figureID;
    return head >= 1 && head <= figuresPerSex;
}

}  // namespace tavorin::server

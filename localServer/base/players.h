#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/attributes.h"

namespace tavorin::server {

/// Where a role stands in the campaign: its member "map".
struct MapPosition {
    int mapID = 1;
    int strongholdID = 1;
    int progress = 1;

    /// Seven digits: three of the map, two of the stronghold, two of the wave.
    std::string pointID() const;
    /// [point id, map, stronghold, wave]
    Json toJson() const;
    auto operator<=>(const MapPosition&) const = default;
};

MapPosition mapPositionOf(const Json& role);

/// What others can see of a player.
struct Player {
    int userID = 0;
    int areaType = 0;
    std::string nickName;
    int figureID = 1;
    int officeLV = 1;
    int vipLV = 0;
    int honorID = 0;          ///< The worn title or costume.
    std::vector<int> titles;  ///< The titles held.
    Attributes attributes;
    Amount exp = 0;
    Amount favor = 0;
    MapPosition map;
};

/// A role of the caller's area: `playerOf(call, call.role)`.
Player playerOf(const Call& call, const Json& role);

/// An area's computer-made players, strongest first. They never change; the first few wear the palace's titles.
std::vector<Player> computerPlayers(int areaType);
/// Everyone in the caller's area: the computer-made players, then the roles.
std::vector<Player> areaPlayers(const Call& call);
/// A role of the caller's area, or a computer-made player of any area.
std::optional<Player> findPlayer(const Call& call, int userID);

/// `findPlayer` for a command that looks up many: the area's roles are gone through once, when it is made. Lives no
/// longer than the command, and the roles must not change meanwhile.
class PlayerFinder {
public:
    explicit PlayerFinder(const Call& call);
    std::optional<Player> find(int userID) const;

private:
    const Call& call_;
    /// The account and role of each number.
    std::unordered_map<int, const Json::Members::value_type*> roles_;
};

bool isNameTaken(const Call& call, std::string_view nickName);
/// Why a role cannot take this name; nothing when it can.
std::optional<std::string> findNameFault(const Call& call, std::string_view nickName);
/// Whether a player may choose this head.
bool isOrdinaryFigure(int figureID);

}  // namespace tavorin::server

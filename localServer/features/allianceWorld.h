#pragma once

#include <optional>
#include <string>

#include "base/players.h"
#include "data/awardTuple.h"
#include "frame/feature.h"
#include "frame/registered.h"

// The alliances of an area, kept in its member "alliances", and the role's part in one, in its member "alliance".
namespace tavorin::server::alliance {

enum Position { leader = 1, deputy = 2, elite = 3, member = 4 };

/// The number that joins alliances to the player: its "allianceID", 0 for none.
int allianceIDOf(const Json& role);
/// A player that a request names, by a number or by its text: every command reads the ids it is sent this way.
int userIDIn(const Json& request, Json::Field field);
/// The role of the caller's area with this id; nothing for a computer-made player.
Json* roleOf(Call& call, int userID);
/// The alliance's record of this member; nothing when the player is not one.
Json* findMember(Json& alliance, int userID);
/// The caller's alliance; refuses when it has none.
Json& ownAlliance(Call& call);
Json* findAlliance(Call& call, int allianceID);
/// The caller's record among the members of its alliance.
Json& ownMember(Call& call);
int ownPosition(Call& call);
void requirePosition(Call& call, bool allowed);

/// [id, name, level, exp, leader, wealth, members, influence, declaration, notice, weiXin, qq, boss open, applications]
Json baseRow(Call& call, const Json& alliance);
Json baseRow(Call& call, const PlayerFinder& players, const Json& alliance);
/// What every reply to a member carries.
void addBase(Call& call, Json& reply);

/// "08:05:09", as the log writes its times.
std::string logTime(Time time);
/// Adds a line to the alliance's log: [type, args, time]. The newest comes first.
void addLog(Call& call, Json& alliance, int type, Json args);
Json logOf(const Json& alliance, std::size_t count);

/// A member as the member list shows them.
Json memberRow(Call& call, const PlayerFinder& players, const Json& member);
/// The member's donation of today, 0 for none: the mark clears when the day turns.
int buildIDOf(const Call& call, const Json& member);
void markBuild(const Call& call, Json& member, int buildID);
std::string nickNameOf(Call& call, int userID);
/// The name of the alliance of the caller's area among whose members the player stands; "" for none.
std::string allianceNameOf(Call& call, int userID);

/// The settings of joining: the exit time, the prices and the cool-down.
Json baseInfo(Call& call);
Time coolTimeOf(const Call& call);

/// Makes the player a member of the alliance, at that position, with the contribution that it brings. Its applications
/// leave every alliance's list, and its role, when it has one, records the membership.
void join(Call& call, Json& alliance, int userID, Position position);
void join(Call& call, Json& alliance, Position position);
/// Sets a member's position, in the alliance and in the member's role.
void setPosition(Call& call, Json& member, Position position);
/// Takes the member out of the alliance. Its role, when it has one, is free of it, and keeps half of the current
/// contribution and all of the total.
void dropMember(Call& call, Json& alliance, int userID);
/// The caller quits its alliance, which starts the cool-down before it may join another.
void leave(Call& call);

/// Applies an alliance's experience and raises its level as far as it reaches.
void addExp(Call& call, Json& alliance, Amount exp);

/// Whether the request's "pwd" is the alliance's password. A hash worked out ahead is used when it is of the same.
bool isPassword(const Call& call, const Json& alliance);
/// Makes the request's "pwd" the alliance's password, salted anew.
void setPassword(const Call& call, Json& alliance);
/// The `toHash` of a command that checks the password of the caller's alliance, and of one that sets a password.
std::optional<PasswordHash> passwordToCheck(const Json& request, const Json& role, const Json& area);
std::optional<PasswordHash> passwordToSet(const Json& request, const Json& role, const Json& area);

/// The computer's alliances of the area, made at the first look.
void seedAlliances(Call& call);
/// An id that no alliance of the area has had, so that nothing kept by the id of a disbanded one reaches the next.
int newAllianceID(Call& call);

/// What a feature keeps by an alliance's id outside the alliance's own record.
struct KeptByAllianceParts {
    /// Drops it when the alliance is disbanded.
    std::function<void(Call&, int allianceID)> forget;
};
using KeptByAlliance = Registered<KeptByAllianceParts>;

/// Disbands the alliance: frees its members, withdraws the applications to it and forgets what is kept by its id.
void disband(Call& call, int allianceID);

}  // namespace tavorin::server::alliance

namespace tavorin::server::alliance {

/// Gives the awards; those of the alliance (contribution, its experience and wealth) go to the member and its
/// alliance, which the caller must have.
void giveInAlliance(Call& call, const Awards& awards);

}  // namespace tavorin::server::alliance

namespace tavorin::server::alliance {

/// The recharge tiers that the player may claim now.
Json claimableTiers(Call& call);

}  // namespace tavorin::server::alliance

namespace tavorin::server::alliance {

/// 0 while the fight's preparation runs and the caller, in an alliance that fights, has dispatched nobody; else 1.
int fightHint(Call& call);

}  // namespace tavorin::server::alliance

#pragma once

#include <array>

#include "engine/core/json.h"
#include "gamelib/figures/playerFigure.h"
#include "tools/timelib.h"

namespace tavorin::academy {

/// Besides the owner's place. They count from 1.
inline constexpr int seatCount = 3;

struct StudyMember {
    int seat = 0;
    Amount userID = 0;
    std::string nickName;
    playerFigure::Look look;
    Amount exp = 0;       ///< Office experience, which decides a duel between equals.
    Amount gathered = 0;  ///< Academy experience, in this room.
};

/// Who is in a room.
struct Team {
    StudyMember owner;
    std::array<std::optional<StudyMember>, seatCount> seats;
};

/// A room as the hall lists it.
struct RoomEntry {
    Amount teamID = 0;
    int officeLV = 0;
    std::string ownerName;
    int people = 0;  ///< The owner included.
    GameTime endTime = 0;
};

struct StudyNotice {
    enum class Kind { created = 1, seated, robbed, repelled };

    Kind kind{};
    std::string actor;
    std::string other;
    std::string stamp;
};

/// How the player's last study has ended.
struct Settlement {
    enum class State { none, finished, robbed };

    State state = State::none;
    std::int64_t time = 0;  ///< Seconds studied.
    Amount award = 0;
    std::string enemyName;
};

/// The room of a player who was looked up.
struct RoomInquiry {
    bool isGuest = false;
    Amount teamID = 0;
    std::string creatorName;
    int officeLV = 0;
    int people = 0;
    Amount minuteAward = 0;
    GameTime endTime = 0;
};

enum class SitState { seated, taken, ended };
enum class RobState { done, robbedByAnother = 2, officeRisen, ended, tooSoon };
enum class RobOutcome { none, won, lost, unopposed };

struct RobResult {
    RobOutcome outcome = RobOutcome::none;
    RobState state = RobState::done;
    GameTime robCoolTime = 0;  ///< Until when the same player cannot be attacked again.
};

/// From the rows of the owner and of the seats, in that order.
Team getTeamInfo(const Json& members);
RoomEntry parseRoomEntry(const Row& row);
StudyNotice parseNotice(const Row& row);
Settlement parseSettlement(const Row& row);
/// Nothing when the player has no room.
std::optional<RoomInquiry> parseInquiry(const Row& row);

/// The logged-in player, just seated.
StudyMember ownMember(int seat = 0);

}  // namespace tavorin::academy

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "data/clientTables.h"
#include "engine/core/json.h"
#include "tools/timelib.h"

namespace tavorin::alliance {

/// The client's copy of the player's alliance.
struct AllianceInfo {
    int allianceID = 0;  ///< 0: none.
    std::string name;
    int lv = 1;
    std::string ownerNickName;
    int curMemberNum = 1;
    Amount totalInfluence = 0;
    std::string declaration;
    std::string notice;  ///< For the members only.
    std::string weiXin;
    std::string qq;
    bool isOpenBoss = false;
    int enterNum = 0;  ///< Applications waiting.
    bool isRandom = false;
    AlliancePosition position = AlliancePosition::member;
    int buildID = 0;  ///< The player's donation; 0 for none.
    bool isHintAllianceFight = true;
    bool isGetFightAward = false;
    std::vector<int> isGetAllianceRecharge;  ///< The recharge tiers that the player may claim now.
};

/// An alliance as its records show it to anyone: the alliance of a query, a card or `aBase`.
struct AllianceRecord {
    int allianceID = 0;
    std::string name;
    int lv = 1;
    Amount exp = 0;
    std::string ownerNickName;
    Amount wealth = 0;
    int memberCount = 1;
    Amount influence = 0;
    std::string declaration;
    std::string notice;
    std::string weiXin;
    std::string qq;
    bool isOpenBoss = false;
    int enterNum = 0;
};

AllianceRecord parseAllianceRecord(const Row& row);

/// A value that becomes part of a picture's path: a whole number above 0, else nothing.
std::optional<int> pictureNumber(const Json& value);

/// A line of the alliance log. Its arguments keep the forms in which they came, since each type reads its own.
struct LogEntry {
    int type = -1;
    Json args;
    std::string time;
};

LogEntry parseLogEntry(const Row& row);

/// A member, a candidate for the leadership or an applicant: one row type, of which each list fills what it has.
struct PersonRow {
    Amount userID = 0;
    std::string nickName;
    Amount influence = 0;
    int officeLV = 0;
    int honorID = 0;
    int figureID = 0;
    int vipLV = 0;
    AlliancePosition position = AlliancePosition::none;
    int buildID = 0;
    Amount contribution = 0;
    Amount contributionAll = 0;
    GameTime loginTime = 0;
    bool isEligible = true;  ///< May receive the leadership.
};

PersonRow parseMember(const Row& row);
PersonRow parseApplicant(const Row& row);
PersonRow parseCandidate(const Row& row);

enum class BossState { closed = 0, open = 1, killed = 2, fled = 3 };

struct BossEntry {
    int bossLV = 0;  ///< Its row of the boss table.
    BossState state = BossState::closed;
    Amount blood = 0;
    std::string killer;
};

BossEntry parseBossEntry(const Row& row);

struct BossRecord {
    std::string nickName;
    int servantID = 0;
    Amount damage = 0;
    std::string time;
};

BossRecord parseBossRecord(const Row& row);

struct StrikeResult {
    bool isKill = false;
    Amount damage = 0;
    Amount contribution = 0;
    std::optional<AwardTuple> award;
};

struct DamageRow {
    Amount userID = 0;
    std::string nickName;
    Amount damage = 0;
    Amount contribution = 0;
};

/// A line of the alliance rank.
struct RankRow {
    std::string name;
    Amount influence = 0;
    int lv = 1;
    int allianceID = 0;
    std::string ownerNickName;
    int memberCount = 0;
};

struct WarRankRow {
    int areaType = 0;
    std::string name;
    Amount score = 0;
};

struct RankReply {
    std::vector<RankRow> alliances;
    int place = 0;
    std::optional<int> warPlace;  ///< Nothing when the alliance has no place in the fight's rank.
    Amount warScore = 0;
    std::vector<WarRankRow> warRank;
};

/// What a leader, transfer or password answer says: done, or why not.
struct Outcome {
    bool isDone = false;
    std::string message;
};

Outcome parseOutcome(const Json& pair);

struct PayerRow {
    std::string nickName;
    Amount amount = 0;
    int position = 0;  ///< 0: has left the alliance.
};

struct TierState {
    int taken = 0;
    int limit = 0;
};

struct RechargeState {
    Amount amount = 0;  ///< What the alliance has recharged.
    int payers = 0;
    std::map<int, bool> tGetAward;  ///< The tiers that the player has claimed.
    std::map<int, TierState> tLevelGetState;
    std::vector<PayerRow> rank;
};

struct ClaimRecord {
    std::optional<TierState> info;  ///< Nothing while the tier is locked.
    struct Claimant {
        std::string nickName;
        GameTime time = 0;
    };
    std::vector<Claimant> receive;
};

}  // namespace tavorin::alliance

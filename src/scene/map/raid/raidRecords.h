#pragma once

#include <string>
#include <vector>

#include "data/awardTuple.h"

/// What the raid's replies carry.
namespace tavorin::raid {

/// Which of the raid's two fights.
enum class RaidFight { legion = 1, boss = 2 };

struct KillLogRow {
    std::string nickName;
    int wave = 0;
    AwardTuple award;
    int honorID = 0;
};

struct LegionState {
    /// Above the count of waves once all have fallen.
    int wave = 1;
    Amount damage = 0;
    std::vector<KillLogRow> kills;
};

struct LegionStrike {
    bool isKill = false;
    Amount points = 0;
    Awards awards;
};

/// What `adkValue` reads from the last legion strike.
struct StrikeOnWave {
    bool isKill = false;
    /// What the wave has taken so far; its power when it fell.
    Amount damage = 0;
    double percentLeft = 0;
};

/// The last legion strike.
struct AttackCropsData {
    /// The legion after it.
    LegionState attackInfo;
    LegionStrike attackResult;
};

struct BossKiller {
    /// "" while the boss lives.
    std::string nickName;
    /// How many players struck it.
    int strikers = 0;
};

/// The player's line of the boss's damage ranking; a damage of 0 has not struck.
struct MyInfo {
    int place = 0;
    Amount damage = 0;
};

struct BossBlood {
    Amount current = 0;
    Amount full = 0;
};

struct RankRow {
    std::string nickName;
    /// As the reply gives it: a score, a damage or a kill time.
    std::string value;
    Amount amount = 0;
    int userID = 0;
    int honorID = 0;
};

}  // namespace tavorin::raid

#pragma once

#include <string>

#include "frame/feature.h"

// The yamen arena's world: the role's member "yamen", its daily counts under "daily.yamen", and the area's notices.
namespace tavorin::server {

constexpr int noticeConditions = 2;
constexpr int normalCases = 4;
constexpr int extraCases = 2;
constexpr int oneKeyVIP = 2;

enum class Hall { noServant = 0, arrived, fighting, coolingDown, extraCases, dayOver };

/// The arena between two areas answers the same commands with the suffix "_RC", and keeps a world of its own.
bool isCrossArena(const Call& call);
/// The role's and the day's member of the arena of this command.
std::string_view arenaKey(const Call& call);
/// Where the rivals come from: the own area, or the contest's other one.
int rivalAreaOf(const Call& call);

void requireArenaOpen(const Call& call);
Json& arenaOf(Call& call);
/// The best servant of level 60 or more; -1 when there is none.
int dutyServant(const Call& call);
int casesToday(const Call& call);
Hall stateOf(Call& call);
Json notices(Call& call);
int pickRival(Call& call);

struct FightOrder {
    int type = 1;
    int rivalID = 0;
    int servantID = 0;
    std::string noticeDate;
};

void startFight(Call& call, const FightOrder& order);
/// The running fight as the pre-fight board shows it.
Json boardReply(Call& call);
Json fightOne(Call& call, int slot);
Json buyBuff(Call& call, int level);
Json claimCombo(Call& call);
Json killBanner(Call& call);
Json rankReply(Call& call);
Json chaseCard(Call& call, int userID);
Json fightRest(Call& call);

void seedVisits(Call& call);
void openArena(Call& call);

}  // namespace tavorin::server

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/json.h"

// The yamen duel as the server fights it: one servant against one, from a seed that the client replays.
namespace tavorin::server {

struct Duelist {
    int lv = 1;
    Amount hp = 0;
    Amount bookTotal = 0;
    /// In per cent.
    double critChance = 0;
    double critBonus = 0;
    /// Bought for the player's side only.
    double attackBonus = 0;
    double skillBonus = 0;
};

struct DuelOutcome {
    Amount ownHP = 0;
    Amount rivalHP = 0;
    /// [attacker (1 the player's side), own HP before, rival HP before, damage]
    Json hits = Json::array();
};

DuelOutcome fightDuel(const Duelist& own, const Duelist& rival, std::int64_t seed, bool isOwnBoosted = true);

}  // namespace tavorin::server

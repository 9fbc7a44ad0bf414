#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/json.h"

namespace tavorin::yamen {

/// One side of a duel, as the replay needs it. Percentages are whole per cent, as the server sends them.
struct Fighter {
    int servantID = 0;
    int lv = 1;
    Amount curHP = 0;
    Amount maxHP = 0;
    /// Book level × aptitude over the servant's books, with no academy bonus.
    Amount totalBookAttr = 0;
    double critRatio = 0;
    double critAdd = 0;
};

/// What the player bought for the own side.
struct Boosts {
    double fightAdd = 0;
    double skillAdd = 0;
};

enum class Side { own = 1, rival = 2 };

struct Hit {
    Side attacker = Side::own;
    Amount ownHPBefore = 0;
    Amount rivalHPBefore = 0;
    Amount damage = 0;
    bool isCrit = false;
    double critThreshold = 0;
    std::int64_t critDraw = 0;
    double factor = 0;
};

struct DuelScript {
    bool isOwnFirst = true;
    /// Until one side's HP reaches 0.
    std::vector<Hit> hits;
    /// Once they have all landed.
    Amount ownHPAfter = 0;
    Amount rivalHPAfter = 0;
};

/// Whether the own servant strikes first, for a draw from 1 to 100.
bool getIsFightFirst(int ownLV, int rivalLV, std::int64_t draw);

/// The duel that the server fought from this seed, hit by hit. The same inputs always give the same hits.
DuelScript replayDuel(const Fighter& own, const Fighter& rival, const Boosts& boosts, std::int64_t seed);

}  // namespace tavorin::yamen

#pragma once

#include "base/attributes.h"
#include "base/awards.h"

namespace tavorin::server {

/// What stands on a step of a ladder.
struct Rival {
    /// Soldiers or silver.
    Amount stake = 0;
    /// Force or brains.
    Amount skill = 0;
    Awards sureAwards;
    /// Each is won by chance.
    Awards drops;
};

/// A chain of steps that starts again every midnight: the crusade or the trade.
///
/// The role's member of the ladder's name holds `score`, `wins` and `best`, the most steps of one day; the day's
/// counter of that name holds the steps won today.
struct Ladder {
    struct Bout {
        Json awards;
        Amount rivalStakeLeft = 0;
    };

    /// Also that of its deed.
    std::string_view name;
    PlayerValue currency;
    Amount Attributes::*skill;
    int lastStep;
    /// Whom a one-key fight takes on.
    Rival (*usualRival)(const Call& call, int step);

    static Amount scoreOf(int step) { return 10 + step / 5; }

    const Json& record(const Call& call) const { return call.role[name]; }
    /// Past the last when all are won.
    int currentStep(Call& call) const;
    /// A unit of the currency is worth 1 + skill / 1000 on either side, and the two stakes cancel each other out.
    Bout fight(Call& call, const Rival& rival) const;
    /// What it costs to win one step, two steps and so on, as far as the role can pay.
    Json oneKeyCosts(Call& call) const;
    /// Wins every step up to the request's `levelNum`, and gives the awards.
    Json fightOneKey(Call& call) const;
    /// The role's `rank`, and the best players under `listName`.
    Json rankReply(Call& call, std::string_view listName) const;
};

}  // namespace tavorin::server

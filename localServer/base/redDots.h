#pragma once

#include "frame/feature.h"

namespace tavorin::server {

/// The places of the list by which the hubs learn what is waiting for the player.
enum class RedSlot {
    producing = 1,
    salary = 2,
    affairs = 3,
    wives = 4,
    children = 6,
    marriage = 7,
    missions = 8,
    achievements = 9,
    welfare = 10,
    rechargeAwards = 11,
    rankingSprint = 12,
    limitedAwards = 13,
    vipWelfare = 19,  ///< Not a flag: the list of the VIP levels whose welfare was taken.
    firstRechargeTaken = 20,
};

struct RedDotSource {
    RedSlot slot;
    /// A `bool` or, for `vipWelfare`, the list.
    std::function<Json(Call&)> value;
};

/// A feature's own dot or speech bubble. A slot that several features share is on when any of them says so.
///
///     const RedDot waiting({RedSlot::affairs, [](Call& call) { return affairsStock(call).points() > 0; }});
using RedDot = Registered<RedDotSource>;

}  // namespace tavorin::server

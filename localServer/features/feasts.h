#pragma once

#include "frame/feature.h"

// What the feasts and their shop share.
namespace tavorin::server::feast {

/// The mouse that a disrupter brings: a prop that the shop also sells.
inline constexpr int disruptionProp = 271;

inline void requireOffice(const Call& call) {
    constexpr int lowestOffice = 5;
    require(call.role.integer("officeLV") >= lowestOffice, "官品達到從七品解鎖");
}

}  // namespace tavorin::server::feast

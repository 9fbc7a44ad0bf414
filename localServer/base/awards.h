#pragma once

#include "data/awardTuple.h"
#include "frame/feature.h"

namespace tavorin::server {

/// Applies awards to the role as the client will, and gives them in their wire form for the reply.
Json give(Call& call, const Awards& awards);
inline Json give(Call& call, const AwardTuple& award) {
    return give(call, Awards{award});
}

/// Takes resources or props, or refuses the request with the name of the first that is short.
void take(Call& call, const Awards& costs);
void take(Call& call, const AwardTuple& cost);

/// What the role holds of the resource or prop that a tuple names; 0 for any other kind.
Amount held(const Json& role, const AwardTuple& what);
Amount propCount(const Json& role, int propID);
/// When the role last received a prop.
Time propTime(const Json& role, int propID);
/// Whether a prop is held and, if it has a lifetime, has not passed the midnight after it.
bool isPropValid(const Call& call, const Json& role, int propID);

}  // namespace tavorin::server

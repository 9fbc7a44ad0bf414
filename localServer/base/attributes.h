#pragma once

// The client works these out for itself, so the two must agree to the last point.

#include "frame/feature.h"

namespace tavorin::server {

struct Attributes {
    Amount force = 0;
    Amount brains = 0;
    Amount political = 0;
    Amount charm = 0;

    /// Of a role, its influence.
    Amount total() const { return force + brains + political + charm; }
    Attributes& operator+=(const Attributes& other);
    bool operator==(const Attributes&) const = default;
};

/// The members "force", "brains", "political" and "charm" of a child or a spouse.
Attributes parseAttributes(const Json& record);

/// What a servant's books give, with the academy's extra levels.
Attributes aptitudesOf(const Call& call, const Json& role, int servantID);
Attributes servantAttributes(const Call& call, const Json& role, int servantID);
/// The damage of a servant's strike.
Amount servantFightValue(const Call& call, const Json& role, int servantID);
/// The sum over the servants, the children and their spouses.
Attributes roleAttributes(const Call& call, const Json& role);
/// The sum of the wives' favour.
Amount totalFavor(const Json& role);

}  // namespace tavorin::server

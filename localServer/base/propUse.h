#pragma once

#include "base/awards.h"

namespace tavorin::server {

struct PropEffect {
    int propID;
    /// Runs once `count` of the prop have been taken. Gives what the role is to receive.
    std::function<Awards(Call&, int count)> use;
};

/// What using a prop does, for one whose row does not say it with `gives`:
///
///     const PropUse token({21, [](Call& call, int count) { ... }});
using PropUse = Registered<PropEffect>;

}  // namespace tavorin::server

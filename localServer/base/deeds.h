#pragma once

// What a role has done, for the main missions, the daily missions and the achievements. A feature only reports:
//
//     countDeed(call, "levyMoney", waves);
//
// The deeds are listed in localServer/README.md.

#include "frame/feature.h"

namespace tavorin::server {

void countDeed(Call& call, std::string_view deed, Amount times = 1);

/// How often the role has done a deed on this game day.
Amount deedsToday(Call& call, std::string_view deed);

/// How far the role has come: the count of a deed over its whole life, or a standing such as "officeLV".
Amount progressOf(const Call& call, std::string_view measure);

}  // namespace tavorin::server

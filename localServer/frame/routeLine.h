#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace tavorin::server {

constexpr std::string_view routeLinePath = "/Lines_FanTi/lines";
constexpr std::string_view accountPath = "/account";

/// The list of areas and the service-wide settings. `hotVersion` is empty when no code patch is on offer.
Json routeData(const std::string& origin, const std::string& hotVersion);

/// The open area whose game server is at this path.
std::optional<int> areaAtPath(std::string_view path);

}  // namespace tavorin::server

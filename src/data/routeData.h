#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace tavorin {

enum class AreaState { unknown, maintenance, fresh, busy, recommended };

/// One area of the server list. An absent text is empty.
struct AreaEntry {
    int areaType = 0;
    std::string name;
    std::optional<AreaState> state;  ///< The route's applies to an area without its own.
    std::string tips;
    std::string ser_Url;
    std::string rec_Url;
    std::string chatUrl;
};

/// The service-wide settings and switches. An absent text is empty.
struct RouteSettings {
    std::optional<double> ver;  ///< The newest client version.
    std::string updateUrl;      ///< Empty unless it is an http or https address; so is `nUrl`.
    bool sdkDownload = false;
    std::string ucUrl;
    std::string rec_Url;
    std::string chatUrl;
    std::string hotUpdateUrl;
    std::string hotVersion;
    bool nStatus = true;  ///< Whether the notice page shows.
    std::string nUrl;
    std::string chUrl;
    std::optional<int> defaultArea;
    AreaState state = AreaState::unknown;
    std::string tips;
    int basecount = 0;
    std::vector<std::string> exceptChannel;
    std::optional<int> cont_o;
    int isReview = 0;
    int tiaoguo = 0;           ///< 1 selects the reduced mode.
    bool isOpenSound = false;  ///< True forces the sound off.
    int prisonerAction = 0;
    bool servantInfo = false;
};

/// The reply of the route line.
struct RouteData {
    std::vector<AreaEntry> url;  ///< Oldest first.
    RouteSettings other;

    const AreaEntry* findArea(int areaType) const;
};

/// Nothing for a reply without `url` or `other`.
std::optional<RouteData> parseRouteData(const Json& reply);

}  // namespace tavorin

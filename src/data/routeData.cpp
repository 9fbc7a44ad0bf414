#include "data/routeData.h"

#include <algorithm>
#include <cmath>

#include "engine/net/http.h"

namespace tavorin {
namespace {

/// These addresses are handed to the system's browser and to the web view.
std::string webAddress(const Json& value) {
    return isWebAddress(value.asText()) ? value.asText() : "";
}

/// Only the number 1 puts the client in the reduced mode, but any value that is there counts as given: the city map
/// offers its hints only while the switch is 0. A value that is no whole number (a text, a fraction) is kept as
/// neither.
int parseSkipSwitch(const Json& value) {
    constexpr int neitherOnNorOff = -1;
    if (value.isNull()) return 0;
    const std::optional<double> number = value.isNumber() ? value.toNumber() : std::nullopt;
    return number && *number == std::trunc(*number) ? value.asInteger() : neitherOnNorOff;
}

AreaState parseState(const Json& value) {
    const int number = value.asInteger();
    return number >= 1 && number <= static_cast<int>(AreaState::recommended) ? AreaState{number} : AreaState::unknown;
}

AreaEntry parseArea(const Json& entry) {
    return {.areaType = entry.integer("areaType"),
            .name = entry.text("name"),
            .state = entry.has("state") ? std::optional(parseState(entry["state"])) : std::nullopt,
            .tips = entry.text("tips"),
            .ser_Url = entry.text("ser_Url"),
            .rec_Url = entry.text("rec_Url"),
            .chatUrl = entry.text("chatUrl")};
}

RouteSettings parseRouteSettings(const Json& other) {
    return {.ver = other["ver"].toNumber(),
            .updateUrl = webAddress(other["updateUrl"]),
            .sdkDownload = other.flag("sdkDownload"),
            .ucUrl = other.text("ucUrl"),
            .rec_Url = other.text("rec_Url"),
            .chatUrl = other.text("chatUrl"),
            .hotUpdateUrl = other.text("hotUpdateUrl"),
            .hotVersion = other.text("hotVersion"),
            .nStatus = other.integer("nStatus", 1) != 0,
            .nUrl = webAddress(other["nUrl"]),
            .chUrl = other.text("chUrl"),
            .defaultArea = other.optionalInteger("defaultArea"),
            .state = parseState(other["state"]),
            .tips = other.text("tips"),
            .basecount = other.integer("basecount"),
            .exceptChannel = other.each("exceptChannel", [](const Json& channel) { return channel.asText(); }),
            .cont_o = other.optionalInteger("cont_o"),
            .isReview = other.integer("isReview"),
            .tiaoguo = parseSkipSwitch(other["tiaoguo"]),
            .isOpenSound = other.flag("isOpenSound"),
            .prisonerAction = other.integer("prisonerAction"),
            .servantInfo = other.flag("servantInfo")};
}

}  // namespace

const AreaEntry* RouteData::findArea(int areaType) const {
    const auto found = std::ranges::find(url, areaType, &AreaEntry::areaType);
    return found == url.end() ? nullptr : &*found;
}

std::optional<RouteData> parseRouteData(const Json& reply) {
    if (!reply["url"].isArray() || !reply["other"].isObject()) return std::nullopt;
    return RouteData{.url = reply.each("url", parseArea), .other = parseRouteSettings(reply["other"])};
}

}  // namespace tavorin

/*
 * Builds the reply that tells a client which areas there are and where each is served, and turns a
 * request's path back into an area number. Both ways go through gamePath, so an area is recognised
 * at the very path it is listed under. Areas count from 1 to freshArea, and the closed one is
 * listed but never matched.
 */
#include "frame/routeLine.h"

#include <fmt/format.h>

#include <array>

#include "frame/server.h"
#include "frame/site.h"

namespace tavorin::server {
namespace {

enum class State { maintenance = 1, fresh, busy, recommended };

// Not 21, which a cross-server contest pairs with the veteran's area.
constexpr int closedArea = 20;
constexpr int newestClientVersion = 1620;

// Area 1 is at index 0, so area 23 takes its name from index 22, 初入仕途.
constexpr std::array areaNames = {"金榜題名", "青雲直上", "國泰民安", "風調雨順", "海晏河清", "龍騰四海",
                                  "鳳鳴九天", "紫氣東來", "錦繡山河", "盛世長安", "江南煙雨", "塞北長風",
                                  "洛陽花開", "姑蘇夜泊", "瀟湘夜雨", "平沙落雁", "漁舟唱晚", "松風竹影",
                                  "梅雪爭春", "閉門修典", "明月清風", "位極人臣", "初入仕途"};
// With fewer names than areas, `at` in areaEntry would throw while the list is built.
static_assert(areaNames.size() == freshArea);

std::string gamePath(int areaType) {
    return fmt::format("/game/{}", areaType);
}

Json areaEntry(const std::string& origin, int areaType) {
    Json entry = Json::object({{"areaType", areaType},
                               {"name", fmt::format("{}區 {}", areaType, areaNames.at(areaType - 1))},
                               {"ser_Url", origin + gamePath(areaType)}});
    if (areaType == freshArea) entry.set("state", static_cast<int>(State::fresh));
    if (areaType == veteranArea) entry.set("state", static_cast<int>(State::recommended));
    if (areaType == closedArea) {
        entry.set("state", static_cast<int>(State::maintenance));
        entry.set("tips", "本區正在修繕，請大人稍後再來");
    }
    return entry;
}

}  // namespace

Json routeData(const std::string& origin, const std::string& hotVersion) {
    Json areas = Json::array();
    for (int areaType = 1; areaType <= freshArea; ++areaType) areas.push(areaEntry(origin, areaType));

    Json other = Json::object({{"ver", newestClientVersion},
                               {"updateUrl", origin + std::string(noticePath)},
                               {"ucUrl", origin + std::string(accountPath)},
                               {"rec_Url", origin + "/recharge"},
                               {"chatUrl", origin + "/chat"},
                               {"hotUpdateUrl", origin + std::string(codeUpdatePath)},
                               {"nStatus", 1},
                               {"nUrl", origin + std::string(noticePath)},
                               {"defaultArea", freshArea},
                               {"state", static_cast<int>(State::busy)},
                               {"basecount", 0},
                               {"cont_o", 1}});
    // The member is left out, not sent empty, when no patch is on offer.
    if (!hotVersion.empty()) other.set("hotVersion", hotVersion);
    return Json::object({{"url", areas}, {"other", other}});
}

std::optional<int> areaAtPath(std::string_view path) {
    for (int areaType = 1; areaType <= freshArea; ++areaType) {
        // The whole path has to match: "/game/2" is area 2 and not 23, and "/game/23?x=1" is no
        // area at all.
        if (areaType != closedArea && path == gamePath(areaType)) return areaType;
    }
    return std::nullopt;
}

}  // namespace tavorin::server

/*
 * Holds small helpers that turn ids, counters and typed input into values or text for display.
 * Campaign ids are split arithmetically and named from the map tables, regenerating counters are
 * brought up to the current game time, and typed numbers are checked before they are converted.
 * Unlock texts come from the client's scene configuration, with the wording picked by the type of
 * condition.
 */
#include "gamelib/gFunc/formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "data/clientData.h"
#include "data/runtimeData.h"
#include "model/userModel.h"
#include "util/numlib.h"

namespace tavorin::gFunc {
namespace {

int lastStrongholdOf(int mapID) {
    // Starting at 1 gives a map without stronghold rows the answer 1.
    int last = 1;
    for (const MapStrongholdRow& row : serverData().table<MapStrongholdRow>()) {
        if (row.mapID == mapID) last = std::max(last, row.strongholdID);
    }
    return last;
}

std::string mapPassedText(int mapID) {
    const MapRow* map = UserModel::getCurMapConfig(mapID);
    return map ? fmt::format("通關 {}.{}", map->mapID, map->name) : fmt::format("通關 {}", mapID);
}

std::optional<std::string> conditionText(const UnlockCondition& condition) {
    switch (condition.cType) {
        case UnlockType::officeLevel: return "官品達" + UserModel::getOfficeName(condition.cNum);
        case UnlockType::mapPassed: return mapPassedText(condition.cNum);
        case UnlockType::servants: return fmt::format("解鎖{}名門客", condition.cNum);
        case UnlockType::adultChildren: return fmt::format("子嗣科舉次數達{}次", condition.cNum);
        case UnlockType::children: return fmt::format("擁有{}個子嗣", condition.cNum);
    }
    return std::nullopt;
}

}  // namespace

MapPoint splitMapDetailID(std::string_view detailID) {
    const int digits = Json(detailID).asInteger();
    // The last two digits are the point, the two before them the stronghold, the rest the map:
    // "1203045" gives map 120, stronghold 30, point 45.
    return {.mapID = digits / 10'000, .strongholdID = digits / 100 % 100, .point = digits % 100};
}

std::string getPointName(std::string_view detailID) {
    const Table<MapRow>& maps = serverData().table<MapRow>();
    MapPoint point = splitMapDetailID(detailID);
    // The row count stands for the highest map id, which relies on ids running from 1 without
    // gaps.
    if (point.mapID > maps.size()) point = {.mapID = maps.size(), .strongholdID = lastStrongholdOf(maps.size())};
    const MapRow* map = maps.find(point.mapID);
    return fmt::format("{}.{}({})", point.mapID, map ? map->name : "", numlib::numToch100(point.strongholdID));
}

RegeneratingCount calPoint(RegeneratingCount counter, int maximum, GameTime span) {
    const GameTime now = timelib::getCurTime();
    // Nothing changes when the count is full, even above the maximum, or when less than a whole
    // span has passed. The check on `span` also protects the division below.
    if (counter.count >= maximum || span <= 0 || counter.lastTime > now - span) return counter;

    // With count 3, maximum 10, last time 1000, span 60 and now 1150, two points are gained: the
    // count becomes 5 and the last time 1120, leaving 30 towards the next point.
    const GameTime gained = (now - counter.lastTime) / span;
    if (counter.count + gained >= maximum) return {.count = maximum, .lastTime = now};
    // The part of a span that has already run is kept.
    return {.count = static_cast<int>(counter.count + gained), .lastTime = counter.lastTime + gained * span};
}

int getPlat(int areaType) {
    // With a base count of 100, area type 112 is area 12.
    return areaType - runtimeData().getAreaTypeBaseCount();
}

std::string getPlatString(int areaType) {
    return fmt::format("{}區", getPlat(areaType));
}

std::string getChatTime(std::string_view sendTime) {
    const std::optional<GameTime> time = timelib::stringToNum(sendTime);
    return time ? timelib::getTimePass(*time) : "";
}

bool isStringMatch(std::string_view text, CharacterSet allowed) {
    return std::ranges::all_of(text, [allowed](char c) {
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return (c >= '0' && c <= '9') || (isLetter && allowed == CharacterSet::lettersAndDigits);
    });
}

bool isCheck(std::string_view text) {
    const double number = Json(text).asNumber();
    return number > 0 && number < numlib::MaxInt;
}

std::optional<Amount> typedNumber(std::string_view text) {
    if (!isCheck(text)) return std::nullopt;
    const double number = Json(text).asNumber();
    // A fraction such as 12.5 is within the range that `isCheck` accepts, so it has to be turned
    // away here, before the cast would cut it to 12.
    if (number != std::floor(number)) return std::nullopt;
    return static_cast<Amount>(number);
}

std::optional<std::string> getSceneUnlockStr(int unlockID) {
    // Going backwards makes the last entry win when an id occurs more than once.
    for (const SceneUnlock& unlock : clientData().data().sceneUnlockConfig | std::views::reverse) {
        if (unlock.id == unlockID) return conditionText(unlock.condition);
    }
    return std::nullopt;
}

}  // namespace tavorin::gFunc

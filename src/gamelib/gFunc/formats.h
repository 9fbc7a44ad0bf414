#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "tools/timelib.h"

/// The small texts and values that many screens show.
namespace tavorin::gFunc {

struct MapPoint {
    int mapID = 0;
    int strongholdID = 0;
    int point = 0;

    bool operator==(const MapPoint&) const = default;
};

/// Takes a campaign point's id of seven digits apart.
MapPoint splitMapDetailID(std::string_view detailID);
/// "3.白石集(五)". Past the last map, its last stronghold.
std::string getPointName(std::string_view detailID);

/// Something that grows back by one point a span: energy, stamina, luck.
struct RegeneratingCount {
    int count = 0;
    GameTime lastTime = 0;  ///< When the latest point was gained.

    bool operator==(const RegeneratingCount&) const = default;
};

/// The counter as it stands now.
RegeneratingCount calPoint(RegeneratingCount counter, int maximum, GameTime span);

/// The number by which players know an area.
int getPlat(int areaType);
/// "12區"
std::string getPlatString(int areaType);

/// The age of a chat message, from its sending time; empty when that is no time.
std::string getChatTime(std::string_view sendTime);

enum class CharacterSet { digits, lettersAndDigits };

/// Whether a text has only such ASCII characters. An empty one has.
bool isStringMatch(std::string_view text, CharacterSet allowed);
/// Whether a typed text reads as a number above 0 and below `numlib::MaxInt`.
bool isCheck(std::string_view text);
/// The number of a player, an alliance or a room as typed: what `isCheck` accepts, when it is whole.
std::optional<Amount> typedNumber(std::string_view text);

/// What opens a feature of `sceneUnlockConfig`, such as "解鎖15名門客".
std::optional<std::string> getSceneUnlockStr(int unlockID);

}  // namespace tavorin::gFunc

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace tavorin {

/// Whole seconds since 2016-01-01 00:00:00 in the device's time zone: every time that the servers send or expect.
using GameTime = std::int64_t;

/// The state behind `timelib`: how the servers' time relates to the device's uptime.
class GameClock : public Module<GameClock> {
public:
    GameClock();

    /// The calendar time of game time 0.
    const std::int64_t baseTime;
    /// The game time at uptime zero.
    GameTime serverTime = 0;
    /// Local time minus UTC, in hours.
    double localTimeZone = 0;
};

inline GameClock& gameClock() {
    return GameClock::instance();
}

namespace timelib {

constexpr std::int64_t secondsPerMinute = 60;
constexpr std::int64_t secondsPerHour = 3'600;
constexpr std::int64_t secondsPerDay = 86'400;

GameTime getCurTime();
void setCurTime(GameTime time);
/// The first day boundary strictly after `time`.
GameTime nextMidnight(GameTime time);
/// The first day boundary after now.
GameTime get24Sec();
/// Reads the device's time zone again.
void initTimeZone();

// A moment, in the device's calendar.
std::string formatDate(GameTime time);       ///< 2016年01月31日
std::string formatMonthDay(GameTime time);   ///< 01月31日
std::string formatDayHour(GameTime time);    ///< 01月31日08點
std::string formatYMDH(GameTime time);       ///< 2016年01月31日08點
std::string formatHour(GameTime time);       ///< 08點
std::string formatTime(GameTime time);       ///< 08:05:09
std::string formatDebugDate(GameTime time);  ///< 2016-01-31 08:05:09
/// How long ago a moment was: its clock time today, else 一天前 to 一周前.
std::string getTimePass(GameTime time);
/// The first "2016-1-31 8:05:09" in a text.
std::optional<GameTime> stringToNum(std::string_view text);

// A span of game time, such as the difference of two moments.
std::string format(std::int64_t seconds);             ///< 100:05:09
std::string formatMinute(std::int64_t seconds);       ///< 5分鐘, rounded down
std::string formatMinuteCeil(std::int64_t seconds);   ///< 6分鐘, rounded up
std::string parseToDay(std::int64_t seconds);         ///< 4天5時, the hours rounded up
std::string parseToCn(std::int64_t seconds);          ///< In the largest of 秒, 分鐘, 小時, 天 and 周
std::string allianceParseToCn(std::int64_t seconds);  ///< In the largest of 分鐘, 小時, 天 and 個月

/// Pausing, resuming and cancelling a timer that may not have been started.
void pause(auto& timer) {
    if (timer) timer.pause();
}
void resume(auto& timer) {
    if (timer) timer.resume();
}
void cancel(auto& timer) {
    if (timer) timer.cancel();
}

}  // namespace timelib
}  // namespace tavorin

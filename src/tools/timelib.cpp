/*
 * Keeps the game clock and turns its times into text and back. A GameTime counts seconds from
 * baseTime, the local start of 2016, and the formatters add baseTime before they read a calendar
 * date. The present time is an offset plus the device's uptime, so setCurTime() must have stored
 * the offset before getCurTime() means anything to the server. Durations are plain seconds and
 * never touch the calendar.
 */
#include "tools/timelib.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>

namespace tavorin {
namespace {

// The C library counts tm_year from here, and tm_mon from 0.
constexpr int firstCalendarYear = 1900;

/// The calendar time of a local reading, whether or not daylight saving holds on that date.
std::time_t fromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::tm reading{.tm_sec = second,
                    .tm_min = minute,
                    .tm_hour = hour,
                    .tm_mday = day,
                    .tm_mon = month - 1,
                    .tm_year = year - firstCalendarYear,
                    .tm_isdst = -1};
    return std::mktime(&reading);
}

std::tm toLocal(std::time_t time) {
    std::tm reading{};
    ::localtime_r(&time, &reading);
    return reading;
}

/// A server may send any number. Held to some thirty thousand years, times can be added and read as dates safely.
std::int64_t bounded(std::int64_t seconds) {
    constexpr std::int64_t limit = 1'000'000'000'000;
    return std::clamp(seconds, -limit, limit);
}

// Rounds towards minus infinity for a positive divisor, where plain division rounds towards zero:
// -1 second falls in day -1, not day 0.
std::int64_t divideDown(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0);
}

// Rounds up for a positive divisor: 61 seconds are 2 minutes, 60 are 1.
std::int64_t divideUp(std::int64_t value, std::int64_t divisor) {
    return value / divisor + (value % divisor > 0);
}

std::int64_t uptimeSeconds() {
    return std::chrono::floor<Seconds>(deviceClock().uptime()).count();
}

std::string formatMoment(GameTime time, const char* pattern) {
    const std::tm reading = toLocal(gameClock().baseTime + bounded(time));
    std::array<char, 64> text;
    // strftime returns the length that it wrote, or 0 if the text doesn't fit, which gives an
    // empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &reading)};
}

std::string countOf(std::int64_t seconds, std::int64_t unit, std::string_view unitName) {
    return fmt::format("{}{}", divideDown(seconds, unit), unitName);
}

/// Takes from `fewest` to `most` digits, and then `separator` unless it is 0, off the front of `text`.
std::optional<int> takeField(std::string_view& text, std::size_t fewest, std::size_t most, char separator) {
    // The search gives npos when only digits are left, so the size has to bound it as well.
    const std::size_t length = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    if (length < fewest || (separator && !text.substr(length).starts_with(separator))) return std::nullopt;
    // The callers ask for 4 digits at most, so the number fits an int.
    const int value = std::stoi(std::string(text.substr(0, length)));
    text.remove_prefix(length + (separator != 0));
    return value;
}

// Works on its own copy of the view, so a failed attempt uses up nothing of the caller's text.
// Fields may be read after one has failed; the check at the end covers them all.
std::optional<std::time_t> readMomentAtStart(std::string_view text) {
    const auto year = takeField(text, 4, 4, '-');
    const auto month = takeField(text, 1, 2, '-');
    const auto day = takeField(text, 1, 2, ' ');
    const auto hour = takeField(text, 1, 2, ':');
    const auto minute = takeField(text, 1, 2, ':');
    const auto second = takeField(text, 1, 2, 0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return fromLocal(*year, *month, *day, *hour, *minute, *second);
}

}  // namespace

GameClock::GameClock() : baseTime(fromLocal(2016, 1, 1)) {
    timelib::initTimeZone();
}

namespace timelib {

GameTime getCurTime() {
    return gameClock().serverTime + uptimeSeconds();
}

void setCurTime(GameTime time) {
    // Stores the time less the uptime: 1000 set at uptime 40 is kept as 960, and at uptime 55
    // getCurTime() gives 1015. So serverTime is not itself a time to show.
    gameClock().serverTime = bounded(time) - uptimeSeconds();
}

GameTime nextMidnight(GameTime time) {
    // Always later than `time`: 86399 gives 86400, but 86400 itself gives 172800. Days are counted
    // as equal lengths from baseTime.
    return (divideDown(bounded(time), secondsPerDay) + 1) * secondsPerDay;
}

GameTime get24Sec() {
    return nextMidnight(getCurTime());
}

void initTimeZone() {
    ::tzset();
    // In hours, with a fraction where the zone has one: an offset of 19800 seconds gives 5.5.
    gameClock().localTimeZone =
        static_cast<double>(toLocal(deviceClock().unixTime().count()).tm_gmtoff) / secondsPerHour;
}

std::string formatDate(GameTime time) {
    return formatMoment(time, "%Y年%m月%d日");
}

std::string formatMonthDay(GameTime time) {
    return formatMoment(time, "%m月%d日");
}

std::string formatDayHour(GameTime time) {
    return formatMoment(time, "%m月%d日%H點");
}

std::string formatYMDH(GameTime time) {
    return formatMoment(time, "%Y年%m月%d日%H點");
}

std::string formatHour(GameTime time) {
    return formatMoment(time, "%H點");
}

std::string formatTime(GameTime time) {
    return formatMoment(time, "%H:%M:%S");
}

std::string formatDebugDate(GameTime time) {
    return formatMoment(time, "%Y-%m-%d %H:%M:%S");
}

std::string getTimePass(GameTime time) {
    static constexpr std::array labels{"一天前", "二天前", "三天前", "四天前", "五天前", "六天前", "一周前"};
    // Counts back from the coming midnight: up to a full day before it is 0, today, and one second
    // more is 1, yesterday. That midnight itself or later gives -1.
    const std::int64_t daysAgo = divideUp(get24Sec() - bounded(time), secondsPerDay) - 1;
    if (daysAgo < 0) return "NIL";
    if (daysAgo == 0) return formatTime(time);
    // The labels start at one day ago, hence the - 1, and the last one serves for seven days and
    // more.
    return labels[std::min(daysAgo, std::ssize(labels)) - 1];
}

std::optional<GameTime> stringToNum(std::string_view text) {
    // Tries every starting point, so text before or after the date does no harm, and the first
    // match counts. A date before 2016 gives a negative time.
    for (; !text.empty(); text.remove_prefix(1)) {
        if (const auto moment = readMomentAtStart(text)) return *moment - gameClock().baseTime;
    }
    return std::nullopt;
}

std::string format(std::int64_t seconds) {
    if (seconds <= 0) return "00:00:00";
    // Hours aren't cut at a day or at two digits: 360000 seconds give "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / secondsPerHour, seconds % secondsPerHour / secondsPerMinute,
                       seconds % secondsPerMinute);
}

std::string formatMinute(std::int64_t seconds) {
    return countOf(seconds, secondsPerMinute, "分鐘");
}

std::string formatMinuteCeil(std::int64_t seconds) {
    return fmt::format("{}分鐘", divideUp(seconds, secondsPerMinute));
}

std::string parseToDay(std::int64_t seconds) {
    // Keeps the remainder from 0 up to a day even for negative input, to match the day count that
    // is rounded down. Hours round up, so 90001 seconds read as 1 day and 2 hours.
    const std::int64_t rest = (seconds % secondsPerDay + secondsPerDay) % secondsPerDay;
    return fmt::format("{}天{}時", divideDown(seconds, secondsPerDay), divideUp(rest, secondsPerHour));
}

std::string parseToCn(std::int64_t seconds) {
    constexpr std::int64_t secondsPerWeek = 7 * secondsPerDay;
    if (seconds < secondsPerMinute) return countOf(std::max<std::int64_t>(seconds, 0), 1, "秒");
    // Only spans under a week are passed on, so the months there are never reached from here.
    return seconds < secondsPerWeek ? allianceParseToCn(seconds) : countOf(seconds, secondsPerWeek, "周");
}

// Knows neither seconds nor weeks: 59 seconds read as 0 minutes, and ten days as 10 days where
// parseToCn() says 1 week.
std::string allianceParseToCn(std::int64_t seconds) {
    constexpr std::int64_t secondsPerMonth = 30 * secondsPerDay;
    if (seconds < secondsPerHour) return formatMinute(std::max<std::int64_t>(seconds, 0));
    if (seconds < secondsPerDay) return countOf(seconds, secondsPerHour, "小時");
    if (seconds < secondsPerMonth) return countOf(seconds, secondsPerDay, "天");
    return countOf(seconds, secondsPerMonth, "個月");
}

}  // namespace timelib
}  // namespace tavorin

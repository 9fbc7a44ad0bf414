/*
 * Checks the game's clock, date and time-span functions in a fixed time zone on a manual clock.
 * Game time counts seconds, and 0 is local midnight on 1 January 2016.
 */
#include "tools/timelib.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavorin::timelib {
namespace {

class Timelib : public testing::Test {
protected:
    /// Half an hour off the hour, and with daylight saving in July.
    struct Zone {
        // In this notation a positive offset lies west of Greenwich: 3:30 behind in winter and
        // 2:30 behind from the second Sunday of March to the first of November.
        Zone() { ::setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1); }
        ~Zone() {
            ::unsetenv("TZ");
            ::tzset();
        }
    };

    // Declared first, so that the zone is set before the clocks are built and reset after they are
    // gone.
    Zone zone_;
    ManualClock clock_;
    GameClock gameClock_;
};

TEST_F(Timelib, TicksWithTheWholeSecondsOfUptime) {
    // Sets the time at 1.9 s of uptime, which counts as 1, so 100 ms more make a full tick.
    // `get24Sec` gives the next midnight, and at midnight itself the one after.
    clock_.advance(1'900ms);
    setCurTime(secondsPerDay - 1);
    EXPECT_EQ(getCurTime(), secondsPerDay - 1);
    EXPECT_EQ(get24Sec(), secondsPerDay);
    clock_.advance(100ms);
    EXPECT_EQ(get24Sec(), 2 * secondsPerDay);
}

TEST_F(Timelib, ReadsAndWritesLocalDates) {
    EXPECT_EQ(gameClock().localTimeZone, -2.5);
    EXPECT_EQ(formatYMDH(0), "2016年01月01日00點");
    EXPECT_EQ(stringToNum("2016-1-2 0:0:5"), secondsPerDay + 5);
    // The date is found inside other text, and a July time comes back unshifted despite daylight
    // saving.
    EXPECT_EQ(formatDebugDate(stringToNum("於 2017-7-4 8:05:09 發出").value()), "2017-07-04 08:05:09");
    for (const char* malformed : {"", "2017-07-04", "17-07-04 08:05:09", "2017-07-04 08:05:"})
        EXPECT_FALSE(stringToNum(malformed));
}

TEST_F(Timelib, SaysHowLongAgo) {
    const GameTime today = 40 * secondsPerDay;
    setCurTime(today + 100);
    // Days are counted by midnights: `today - 1` is only 101 seconds ago but already a day. Beyond
    // the week the label stays the same, a coming day gives `NIL`, and the extreme values must not
    // overflow.
    const std::map<GameTime, std::string> cases{{today, "00:00:00"},
                                                {today - 1, "一天前"},
                                                {today - 6 * secondsPerDay, "六天前"},
                                                {today - 30 * secondsPerDay, "一周前"},
                                                {today + secondsPerDay, "NIL"},
                                                {INT64_MIN, "一周前"},
                                                {INT64_MAX, "NIL"}};
    for (const auto& [time, label] : cases) EXPECT_EQ(getTimePass(time), label);
}

TEST_F(Timelib, WritesSpans) {
    // `parseToDay` rounds hours up without carrying into days, so 86,399 gives 0 days 24 hours; -1
    // rounds down to day -1 and leaves the same 86,399 seconds. The larger units change exactly at
    // 7 and 30 days.
    const std::tuple<std::string (*)(std::int64_t), std::int64_t, const char*> cases[] = {
        {format, 3'599, "00:59:59"},
        {format, 360'000, "100:00:00"},
        {format, -1, "00:00:00"},
        {formatMinute, -1, "-1分鐘"},
        {formatMinuteCeil, 61, "2分鐘"},
        {parseToDay, 86'400, "1天0時"},
        {parseToDay, 86'401, "1天1時"},
        {parseToDay, 86'399, "0天24時"},
        {parseToDay, -1, "-1天24時"},
        {parseToCn, -5, "0秒"},
        {parseToCn, 60, "1分鐘"},
        {parseToCn, 604'799, "6天"},
        {parseToCn, 604'800, "1周"},
        {allianceParseToCn, 59, "0分鐘"},
        {allianceParseToCn, 3'600, "1小時"},
        {allianceParseToCn, 2'591'999, "29天"},
        {allianceParseToCn, 2'592'000, "1個月"}};
    for (const auto& [write, seconds, text] : cases) EXPECT_EQ(write(seconds), text);
}

}  // namespace
}  // namespace tavorin::timelib

#pragma once

#include <string>
#include <string_view>

#include "data/awardTuple.h"
#include "engine/core/json.h"
#include "tools/dayWindow.h"

/// The raid's rule tables: the legion's waves, the points exchange and the day's windows.
namespace tavorin::raid {

/// A wave of the legion, in wave order.
struct LegionRow {
    static constexpr std::string_view table = "legion";
    static LegionRow parse(const Json& record) { return {record.text("name"), record.amount("power")}; }

    std::string name;
    Amount power = 0;
};

/// An offer of the points exchange; its row number is its `sort`.
struct RaidExchangeRow {
    static constexpr std::string_view table = "raidExchange";
    static RaidExchangeRow parse(const Json& record);

    Amount needIntegral = 0;
    double mutiple = 0;
    int maxTimes = 0;
    AwardTuple rewardFormat;

    /// After `times` exchanges.
    Amount priceAfter(int times) const;
};

/// The day's times: midnight ending it, and the two windows, whose ends are exclusive.
struct RaidTimes {
    GameTime midnight = 0;
    timelib::DayWindow legion;
    timelib::DayWindow boss;
};

/// From the clock and the table of windows alone.
RaidTimes getStartOverTimeTable();
int legionCount();
const LegionRow* legionRow(int wave);
/// The wave's picture: three waves to a picture up to wave 12, then four, at most the sixth.
int legionPicture(int wave);

}  // namespace tavorin::raid

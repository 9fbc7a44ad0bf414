/*
 * Turns the raid's rule tables and the clock into the prices, pictures and time windows that the
 * raid uses. Nothing is cached: each call looks its rows up again in `serverData()`.
 */
#include "scene/map/raid/raidTables.h"

#include <algorithm>
#include <cmath>

#include "data/serverData.h"
#include "data/tables/raidWindow.h"
#include "tools/timelib.h"

namespace tavorin::raid {
namespace {

constexpr int lastWaveOfThrees = 12;
constexpr int lastPicture = 6;

// A missing row counts as hour 0 for both ends, so callers need no null check.
int windowHour(int row, bool isEnd) {
    const RaidWindowRow* window = serverData().table<RaidWindowRow>().at(row);
    if (!window) return 0;
    return isEnd ? window->pEnd : window->pStart;
}

}  // namespace

RaidExchangeRow RaidExchangeRow::parse(const Json& record) {
    return {.needIntegral = record.amount("needIntegral"),
            .mutiple = record.number("mutiple"),
            .maxTimes = record.integer("maxTimes"),
            .rewardFormat = parseAward(record["rewardFormat"])};
}

Amount RaidExchangeRow::priceAfter(int times) const {
    // A little slack, so that 100 × 1.1 × 1.1 comes to 121 and not to 120.
    return static_cast<Amount>(std::floor(static_cast<double>(needIntegral) * std::pow(1 + mutiple, times) + 1e-9));
}

// Midnight is read once and passed to both windows, so the three times belong to the same day.
RaidTimes getStartOverTimeTable() {
    const GameTime midnight = timelib::get24Sec();
    return {.midnight = midnight,
            .legion = timelib::dayWindow(midnight, windowHour(1, false), windowHour(1, true)),
            .boss = timelib::dayWindow(midnight, windowHour(2, false), windowHour(2, true))};
}

int legionCount() {
    return serverData().table<LegionRow>().size();
}

const LegionRow* legionRow(int wave) {
    return serverData().table<LegionRow>().at(wave);
}

int legionPicture(int wave) {
    // Integer division rounds down: wave 12 gives 14 / 3 = 4, wave 13 gives 4 / 4 + 4 = 5, wave 17
    // gives 6. Wave 21 would give 7 and wave 0 would give 0, which the clamp turns into 6 and 1.
    const int picture = wave <= lastWaveOfThrees ? (wave + 2) / 3 : (wave - lastWaveOfThrees + 3) / 4 + 4;
    return std::clamp(picture, 1, lastPicture);
}

}  // namespace tavorin::raid

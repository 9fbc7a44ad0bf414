#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tools/dayWindow.h"
#include "tools/timelib.h"

namespace tavorin {

/// The kinds of time-limited activity, with what `smallType` means in their windows.
enum class ActiveFamily {
    rankSprint = 1,  ///< The sprint type.
    limitAward = 2,  ///< The goal type.
    rechargeRebate = 3,
    recruiting1 = 4,  ///< The servant id, as in the other two kinds of recruiting.
    dayRecharge = 5,
    recruiting2 = 6,
    recruiting3 = 7,
    multiActive = 8,   ///< The activity id.
    crossContest = 9,  ///< The contest type.
    accumulativeRecharge = 10,
    specialFunds = 11,  ///< The fund id.
    demonHunt = 12,
    allianceRecharge = 13,
};

/// In the order in which they follow each other. Not every family has them all.
enum class ActivePhase { unlisted, announced, running, tallying, claiming, over };

/// A window's phase at a second, with the bound it counts down to and the second the next phase begins.
struct PhaseAt {
    ActivePhase phase = ActivePhase::over;
    GameTime until = 0;  ///< The bound that the phase's countdown shows: `until - now`, "00:00:00" on its last second.
    GameTime next = 0;   ///< The first second of the next phase; `over` has none and keeps 0.

    GameTime secondsLeft(GameTime time) const { return until - time; }
    friend bool operator==(const PhaseAt&, const PhaseAt&) = default;
};

/// What an activity with daily hours is after today's last hour, until midnight.
enum class AfterHours { running, closed };

/// Where an activity with daily hours stands today.
struct DailyStatus {
    enum class State { waiting, running, closedForToday, over };

    State state = State::over;
    GameTime seconds = 0;  ///< While waiting, until today's start; while running, until midnight.
};

/// When one activity is listed, runs and pays out. Nothing of its phase is stored: every test reads the clock.
struct ActiveWindow {
    ActiveFamily family{};
    int smallType = 0;
    GameTime aStart = 0;  ///< It runs from here to `aEnd`.
    GameTime aEnd = 0;
    GameTime iStart = 0;  ///< It is listed from here to `iEnd`, until when awards can be claimed.
    GameTime iEnd = 0;
    GameTime computeTime = 0;  ///< How long after `aEnd` the results are tallied.
    int pStart = 0;            ///< The daily hours, from 0 to 24, where the family has them.
    int pEnd = 0;
    std::string name;
    std::string plain;  ///< Its description.

    // The families differ in which side their boundary seconds fall on; these know the rule of each.
    bool isOffered(GameTime time = timelib::getCurTime()) const;
    ActivePhase phase(GameTime time = timelib::getCurTime()) const { return phaseAt(time).phase; }
    PhaseAt phaseAt(GameTime time = timelib::getCurTime()) const;
    /// Whether its run has ended and is being or has been decided. A contest is decided at the second of `aEnd`,
    /// while its list still shows it running.
    bool isDecided(GameTime time = timelib::getCurTime()) const;
    /// Whether results are out and awards can be claimed: the claiming phase, and for a contest also the second of
    /// `aEnd`.
    bool awardsOpen(GameTime time = timelib::getCurTime()) const;
    /// Whether the claims' countdown has run out: from the claims' bound on, where on it the countdown reads
    /// "00:00:00" still.
    bool claimsHaveEnded(GameTime time = timelib::getCurTime()) const;
    /// Its hours of the day in which `time` falls.
    timelib::DayWindow hoursOn(GameTime time = timelib::getCurTime()) const;
    DailyStatus getTimeStatus(AfterHours afterHours, GameTime time = timelib::getCurTime()) const;

    /// The dates of its run, joined by "-": `window.dateSpan(timelib::formatMonthDay)`.
    std::string dateSpan(std::string (*format)(GameTime)) const;
};

/// The windows of this login's `activeTime` table. They last until the next login.
namespace activeTime {

/// All of a family's, in list order.
const std::vector<ActiveWindow>& windows(ActiveFamily family);
/// The one that dates a family with a single activity; null when it has none.
const ActiveWindow* firstWindow(ActiveFamily family);
/// The first of a `smallType`, or null.
const ActiveWindow* findWindow(ActiveFamily family, int smallType);

/// Those that are offered now, in list order.
std::vector<ActiveWindow> getOpenActive(ActiveFamily family);
bool getIsOpen(ActiveFamily family);

}  // namespace activeTime
}  // namespace tavorin

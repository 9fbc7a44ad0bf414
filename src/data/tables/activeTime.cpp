/*
 * Turns the activity schedule into windows and tells, for a given second, whether one is offered,
 * which phase it is in and whether its awards are open. phaseBounds gives a family's five bounds,
 * phaseAt finds the next one ahead, and the later answers start from that phase. isOffered
 * compares the times itself, so its edges can differ from those of the phases. The activeTime
 * functions look windows up by family in the server data's table.
 */
#include "data/tables/activeTime.h"

#include <algorithm>
#include <array>

#include "data/serverData.h"

namespace tavorin {
namespace {

struct ActiveTimeRow {
    static constexpr std::string_view table = "activeTime";
    static ActiveTimeRow parse(const Json& record);

    std::vector<ActiveWindow> activeDetail;
};

ActiveTimeRow ActiveTimeRow::parse(const Json& record) {
    // The family number stands on the outer record only, so the lambda carries it into each
    // window. An unknown number is kept and takes the default cases below.
    const auto parseWindow = [family = ActiveFamily{record.integer("activeType")}](const Json& window) {
        return ActiveWindow{.family = family,
                            .smallType = window.integer("smallType"),
                            .aStart = window.integer("aStart"),
                            .aEnd = window.integer("aEnd"),
                            .iStart = window.integer("iStart"),
                            .iEnd = window.integer("iEnd"),
                            .computeTime = window.integer("computeTime"),
                            .pStart = window.integer("pStart"),
                            .pEnd = window.integer("pEnd"),
                            .name = window.text("name"),
                            .plain = window.text("plain")};
    };
    return {.activeDetail = record.each("activeDetail", parseWindow)};
}

/// A bound between two phases. The phase before it lasts through the bound's own second when `through`.
struct Bound {
    GameTime at = 0;
    bool through = false;

    // With `at` 200, the next phase begins at 201 when `through`, else at 200.
    GameTime start() const { return at + (through ? 1 : 0); }
};

/// The bounds that begin each phase from `announced` to `over`. A phase that a family lacks begins where the next
/// does.
std::array<Bound, 5> phaseBounds(const ActiveWindow& window) {
    // Binds by declaration order, so a field added to or moved in ActiveWindow must be matched
    // here; swapped times would still compile.
    const auto& [family, smallType, aStart, aEnd, iStart, iEnd, computeTime, pStart, pEnd, name, plain] = window;
    const auto before = [](GameTime at) { return Bound{at}; };
    const auto after = [](GameTime at) { return Bound{at, true}; };
    switch (family) {
        using enum ActiveFamily;
        // These two are not announced: before its run a window counts down to its start.
        case rankSprint: return {before(aStart), before(aStart), before(aEnd), before(aEnd + computeTime), after(iEnd)};
        case limitAward: return {before(aStart), before(aStart), before(aEnd), before(aEnd), before(iEnd)};
        case recruiting1:
        case recruiting2:
        case recruiting3: return {before(iStart), before(aStart), before(aEnd), before(aEnd), after(iEnd)};
        // These run from iStart, not aStart, and their tally lasts computeTime seconds after aEnd.
        case multiActive:
        case demonHunt: return {before(iStart), before(iStart), after(aEnd), after(aEnd + computeTime), before(iEnd)};
        case crossContest: return {before(iStart), before(aStart), after(aEnd), after(aEnd), after(iEnd)};
        // The second of `aEnd` is neither running nor claims, and counts as a tally; on that of `iEnd` no claim time is
        // left.
        case allianceRecharge: return {after(iStart), after(aStart), before(aEnd), after(aEnd), after(iEnd)};
        default: return {before(iStart), before(aStart), before(aEnd), before(aEnd), before(aEnd)};
    }
}

}  // namespace

// Each family keeps its own edges: with aStart 100 and aEnd 200, a recharge rebate is offered from
// 101 to 199, an accumulated recharge from 100 to 200.
bool ActiveWindow::isOffered(GameTime time) const {
    switch (family) {
        using enum ActiveFamily;
        case rechargeRebate:
        case dayRecharge: return aStart < time && time < aEnd;
        case accumulativeRecharge: return aStart <= time && time <= aEnd;
        case multiActive:
        case crossContest: return iStart <= time && time <= iEnd;
        case allianceRecharge: return aStart <= time && time < iEnd;
        default: return aStart <= time && time <= iEnd;
    }
}

// The first bound still ahead ends the current phase, and its index is the phase's number, so
// ActivePhase must keep the order of the bounds. Equal bounds skip a phase: a ranking sprint with
// aStart 100 and aEnd 200 has index 0 at 99 and index 2, running, at 100.
PhaseAt ActiveWindow::phaseAt(GameTime time) const {
    const auto bounds = phaseBounds(*this);
    const auto next = std::ranges::find_if(bounds, [time](const Bound& bound) { return time < bound.start(); });
    const auto phase = static_cast<ActivePhase>(next - bounds.begin());
    if (next == bounds.end()) return {phase};
    return {phase, next->at, next->start()};
}

bool ActiveWindow::isDecided(GameTime time) const {
    // The run lasts through the second of aEnd, yet the contest already counts as decided in it.
    if (family == ActiveFamily::crossContest && time == aEnd) return true;
    return phase(time) > ActivePhase::running;
}

bool ActiveWindow::claimsHaveEnded(GameTime time) const {
    const PhaseAt now = phaseAt(time);
    // Where claims last through iEnd, that second is still claiming but has no time left, and
    // counts as ended.
    return now.phase == ActivePhase::over || (now.phase == ActivePhase::claiming && now.secondsLeft(time) <= 0);
}

bool ActiveWindow::awardsOpen(GameTime time) const {
    const ActivePhase now = phase(time);
    // Goes by isDecided rather than the claiming phase, so that the second of aEnd, still running,
    // is open too.
    if (family == ActiveFamily::crossContest) return isDecided(time) && now != ActivePhase::over;
    return now == ActivePhase::claiming;
}

timelib::DayWindow ActiveWindow::hoursOn(GameTime time) const {
    return timelib::todayWindow(time, pStart, pEnd);
}

DailyStatus ActiveWindow::getTimeStatus(AfterHours afterHours, GameTime time) const {
    using enum DailyStatus::State;
    using timelib::WindowPhase;
    if (isDecided(time)) return {over};

    const timelib::DayWindow today = hoursOn(time);
    switch (today.phaseAt(time, timelib::WindowEnd::inclusive)) {
        case WindowPhase::before: return {waiting, today.start - time};
        // After hours still reads as running unless the caller asks for closed.
        case WindowPhase::over:
            if (afterHours == AfterHours::closed) return {closedForToday};
            [[fallthrough]];
        default: return {running, timelib::nextMidnight(time) - time};
    }
}

std::string ActiveWindow::dateSpan(std::string (*format)(GameTime)) const {
    return format(aStart) + "-" + format(aEnd);
}

namespace activeTime {

const std::vector<ActiveWindow>& windows(ActiveFamily family) {
    // Lets a missing family return a reference to an empty list that outlives the call.
    static const std::vector<ActiveWindow> none;
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(static_cast<int>(family));
    return row ? row->activeDetail : none;
}

const ActiveWindow* firstWindow(ActiveFamily family) {
    const std::vector<ActiveWindow>& all = windows(family);
    return all.empty() ? nullptr : &all.front();
}

const ActiveWindow* findWindow(ActiveFamily family, int smallType) {
    const std::vector<ActiveWindow>& all = windows(family);
    const auto found = std::ranges::find(all, smallType, &ActiveWindow::smallType);
    return found == all.end() ? nullptr : &*found;
}

std::vector<ActiveWindow> getOpenActive(ActiveFamily family) {
    std::vector<ActiveWindow> open;
    for (const ActiveWindow& window : windows(family)) {
        if (window.isOffered()) open.push_back(window);
        if (family == ActiveFamily::accumulativeRecharge) break;  // Only its first window counts.
    }
    return open;
}

// Goes through getOpenActive, so the first-window limit applies here too.
bool getIsOpen(ActiveFamily family) {
    return !getOpenActive(family).empty();
}

}  // namespace activeTime
}  // namespace tavorin

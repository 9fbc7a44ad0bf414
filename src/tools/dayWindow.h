#pragma once

#include "tools/timelib.h"

namespace tavorin::timelib {

/// Whether the last second of a window still belongs to it.
enum class WindowEnd { exclusive, inclusive };

enum class WindowPhase { before = 1, running = 2, over = 3 };

/// The hours of one day in which something is open, as game-clock seconds.
struct DayWindow {
    GameTime start = 0;
    GameTime end = 0;

    WindowPhase phaseAt(GameTime now, WindowEnd bound) const {
        if (now < start) return WindowPhase::before;
        const bool isWithin = bound == WindowEnd::exclusive ? now < end : now <= end;
        return isWithin ? WindowPhase::running : WindowPhase::over;
    }
    /// Strictly between its bounds.
    bool isStrictlyWithin(GameTime now) const { return now > start && now < end; }
};

/// Of the day that ends at `midnight`: hour h, from 0 to 24 and a fraction where it must, lies h hours after its start.
constexpr DayWindow dayWindow(GameTime midnight, double startHour, double endHour) {
    const auto at = [midnight](double hour) {
        return midnight - static_cast<GameTime>((24 - hour) * static_cast<double>(secondsPerHour));
    };
    return {.start = at(startHour), .end = at(endHour)};
}

/// Of the day in which `now` falls.
inline DayWindow todayWindow(GameTime now, double startHour, double endHour) {
    return dayWindow(nextMidnight(now), startHour, endHour);
}

}  // namespace tavorin::timelib

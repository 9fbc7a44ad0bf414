#pragma once

#include "tools/timelib.h"

namespace tavorin::gFunc {

/// Whether the last second of a window still belongs to it.
enum class WindowEnd { exclusive, inclusive };

enum class WindowPhase { before = 1, running = 2, over = 3 };

/// A span of one day, given in whole hours from 0 to 24.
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

/// Of the day that ends at `midnight`: hour h lies h hours after its start.
constexpr DayWindow dayWindow(GameTime midnight, int startHour, int endHour) {
    const auto at = [midnight](int hour) { return midnight - (24 - hour) * timelib::secondsPerHour; };
    return {.start = at(startHour), .end = at(endHour)};
}

}  // namespace tavorin::gFunc

#pragma once

#include "engine/display/text.h"
#include "engine/loop/timers.h"
#include "tools/timelib.h"

namespace tavorin::gFunc {

struct Countdown {
    Ref<Text> txtObj;
    std::int64_t iCountSeconds = 0;
    /// Whether `onComplete` also runs, at once, when there is nothing to count.
    bool isCallback = false;
    /// Runs one second after the text has reached zero.
    Action onComplete;
};

/// Counts a text down as "00:05:09", on its own and not by the game clock. It ends with the text.
Timer displayCountdown(const Countdown& countdown);

/// By the game clock; 0 for a moment that has passed.
std::int64_t secondsUntil(GameTime time);

}  // namespace tavorin::gFunc

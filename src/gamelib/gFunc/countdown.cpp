#include "gamelib/gFunc/countdown.h"

#include <algorithm>
#include <limits>

#include "tools/timelib.h"

namespace tavorin::gFunc {

Timer displayCountdown(const Countdown& countdown) {
    Text& text = *countdown.txtObj;
    text.setText(timelib::format(countdown.iCountSeconds));
    if (countdown.iCountSeconds <= 0) {
        if (countdown.isCallback) countdown.onComplete();
        return {};
    }

    const auto tick = [&text, left = countdown.iCountSeconds, onComplete = countdown.onComplete]() mutable {
        if (left == 0) return onComplete();
        text.setText(timelib::format(--left));
    };
    const auto seconds = std::min<std::int64_t>(countdown.iCountSeconds, std::numeric_limits<int>::max() - 1);
    return every(1s, {text, tick}, static_cast<int>(seconds) + 1);
}

std::int64_t secondsUntil(GameTime time) {
    const GameTime now = timelib::getCurTime();
    return time > now ? time - now : 0;
}

}  // namespace tavorin::gFunc

/*
 * Rounds both clocks down to whole units; uptime counts on the steady clock from the
 * `SystemClock`'s construction.
 */
#include "engine/core/time.h"

namespace tavorin {

Milliseconds SystemClock::uptime() const {
    return std::chrono::floor<Milliseconds>(std::chrono::steady_clock::now() - start_);
}

Seconds SystemClock::unixTime() const {
    return std::chrono::floor<Seconds>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace tavorin

/*
 * Runs actions at set uptimes. The handles given out and the list in `Timers` share one state, so
 * cancelling or pausing through a handle is seen by `run`, which also drops ended timers. An empty
 * action is what marks a timer as ended.
 */
#include "engine/loop/timers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tavorin {

struct Timer::State {
    bool isRunning() const { return action && !pausedAt; }

    Action action;
    Milliseconds interval;
    Milliseconds due;
    int timesLeft;
    std::optional<Milliseconds> pausedAt;
};

void Timer::cancel() {
    if (state_) state_->action = {};
}

void Timer::pause() {
    if (state_ && !state_->pausedAt) state_->pausedAt = deviceClock().uptime();
}

// Moves the due time by the length of the pause: due at 1000, paused at 400 and resumed at 900, it
// is due at 1500.
void Timer::resume() {
    if (!state_ || !state_->pausedAt) return;
    state_->due += deviceClock().uptime() - *state_->pausedAt;
    state_->pausedAt.reset();
}

bool Timer::isActive() const {
    return state_ && state_->action;
}

Timer after(Milliseconds delay, Action action) {
    return Timers::instance().add(delay, 1, std::move(action));
}

Timer every(Milliseconds interval, Action action, int times) {
    return Timers::instance().add(interval, times, std::move(action));
}

Timer everyFrame(Action action) {
    return every(0ms, std::move(action));
}

Timer Timers::add(Milliseconds interval, int times, Action action) {
    Timer timer;
    timer.state_ = std::make_shared<Timer::State>(
        Timer::State{std::move(action), interval, deviceClock().uptime() + interval, times});
    return timers_.emplace_back(std::move(timer));
}

void Timers::run() {
    const Milliseconds now = deviceClock().uptime();
    // A list of its own, since actions may add to `timers_` while this runs.
    std::vector<std::shared_ptr<Timer::State>> due;
    for (const Timer& timer : timers_) {
        if (timer.state_->due <= now) due.push_back(timer.state_);
    }
    std::ranges::stable_sort(due, {}, [](const auto& state) { return state->due; });

    for (const auto& state : due) {
        // Asked again here, as an earlier action may have cancelled or paused this one.
        if (!state->isRunning()) continue;
        // A copy, because the last run or the action's own `cancel` empties the state's.
        const Action action = state->action;
        if (state->timesLeft != endless && --state->timesLeft == 0) state->action = {};
        // Keeps its beat, but does not fire in a burst to make up for a long stall.
        state->due += state->interval;
        // With an interval of 100 and a due time of 1000, a run at 1030 sets 1100, but one at 1250
        // sets 1350.
        if (state->due < now) state->due = now + state->interval;
        guarded(action);
    }
    std::erase_if(timers_, [](const Timer& timer) { return !timer.isActive(); });
}

std::optional<Milliseconds> Timers::nextDue() const {
    std::optional<Milliseconds> next;
    for (const Timer& timer : timers_) {
        if (timer.state_->isRunning()) next = std::min(next.value_or(timer.state_->due), timer.state_->due);
    }
    return next;
}

}  // namespace tavorin

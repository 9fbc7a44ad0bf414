#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/time.h"

namespace tavorin {

/// A handle to something scheduled. Dropping it cancels nothing: a timer ends with its action's owner.
class Timer {
public:
    Timer() = default;

    void cancel();
    void pause();
    void resume();
    bool isActive() const;

private:
    friend class Timers;
    struct State;

    std::shared_ptr<State> state_;
};

inline constexpr std::chrono::duration<double, std::milli> frameTime{1000.0 / 60};
inline constexpr int endless = 0;

/// Runs the action once, in the first frame at or after the delay.
Timer after(Milliseconds delay, Action action);
/// Runs the action after each interval, at most once a frame.
Timer every(Milliseconds interval, Action action, int times = endless);
Timer everyFrame(Action action);

class Timers : public Module<Timers> {
public:
    Timer add(Milliseconds interval, int times, Action action);
    /// Runs what is due, earliest first. What those actions schedule waits for the next call.
    void run();
    /// The uptime at which `run` next has work.
    std::optional<Milliseconds> nextDue() const;

private:
    std::vector<Timer> timers_;
};

}  // namespace tavorin

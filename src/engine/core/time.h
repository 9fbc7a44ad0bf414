#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/module.h"

namespace tavorin {

using namespace std::chrono_literals;

using Milliseconds = std::chrono::milliseconds;
using Seconds = std::chrono::seconds;

/// The device's two clocks.
class Clock : public Module<Clock> {
public:
    virtual ~Clock() = default;

    /// Time since the client started. Never runs backwards.
    virtual Milliseconds uptime() const = 0;
    /// The calendar time, since 1970-01-01 UTC.
    virtual Seconds unixTime() const = 0;
};

inline Clock& deviceClock() {
    return Clock::instance();
}

class SystemClock final : public Clock {
public:
    Milliseconds uptime() const override;
    Seconds unixTime() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    static constexpr Seconds usualStart = 1'779'966'000s;  ///< Late morning, UTC.

    explicit ManualClock(Seconds unixStart = usualStart) : unixStart_(unixStart) {}

    Milliseconds uptime() const override { return uptime_; }
    Seconds unixTime() const override { return unixStart_ + std::chrono::floor<Seconds>(uptime_); }

    void advance(Milliseconds time) { uptime_ += time; }

private:
    Seconds unixStart_;
    Milliseconds uptime_{};
};

}  // namespace tavorin

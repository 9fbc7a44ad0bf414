#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/core/time.h"

namespace tavorin {

/// The general random generator. Replayed fights have their own, `fightRandom`.
class Random : public Module<Random> {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    /// The client's seed: the last six digits of the time, last digit first, so that close starts differ widely.
    static std::uint64_t seedFromTime(Seconds unixTime);

    void reseed(std::uint64_t seed);

    /// From 0 up to, but without, 1.
    double fraction();
    /// Both ends included; `low` when the range is empty.
    template <std::integral Low, std::integral High>
    auto between(Low low, High high) {
        return static_cast<std::common_type_t<Low, High>>(draw(low, high));
    }
    /// From 1 to `high`.
    auto upTo(std::integral auto high) { return between(1, high); }
    /// One element of a list that is not empty.
    const auto& pick(const auto& list) { return list.at(between(0, std::ssize(list) - 1)); }

private:
    struct Engine;

    std::int64_t draw(std::int64_t low, std::int64_t high);

    std::unique_ptr<Engine> engine_;
};

/// Not `random`, which the C library has taken.
inline Random& rng() {
    return Random::instance();
}

}  // namespace tavorin

#pragma once

#include <cstdint>

#include "engine/core/module.h"

namespace tavorin {

/// The generator of the fights that are replayed from a server's seed. Its arithmetic must match the server's exactly.
class FightGenerator {
public:
    void randomseed(std::int64_t seed = 1) { seed_ = seed; }
    std::int64_t getRandomseed() const { return seed_; }

    /// Advances the seed and gives it.
    std::int64_t randomNext();
    /// From 1 to `count`.
    std::int64_t randomNext(std::int64_t count);
    /// Above `low` and up to `high`, in steps of 0.0000001.
    double randomFloat(double low, double high);

private:
    std::int64_t seed_ = 1;
};

/// The one generator that all replays of a run share.
class FightRandom : public FightGenerator, public Module<FightRandom> {};

inline FightRandom& fightRandom() {
    return FightRandom::instance();
}

}  // namespace tavorin

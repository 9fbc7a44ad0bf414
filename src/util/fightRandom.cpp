#include "util/fightRandom.h"

#include <cmath>

namespace tavorin {
namespace {

constexpr std::int64_t multiplier = 98'765;
constexpr std::int64_t increment = 10'234'567;
constexpr std::int64_t modulus = 42'949'672;  // Not 2^32: these are the server's constants.
constexpr double floatScale = 10'000'000;

}  // namespace

std::int64_t FightGenerator::randomNext() {
    const std::int64_t reduced = (seed_ % modulus + modulus) % modulus;
    seed_ = (reduced * multiplier + increment) % modulus;
    return seed_;
}

std::int64_t FightGenerator::randomNext(std::int64_t count) {
    const std::int64_t drawn = randomNext();
    return count < 1 ? 1 : drawn % count + 1;
}

double FightGenerator::randomFloat(double low, double high) {
    // The span stays a double, as on the server, even where scaling leaves it a hair off a whole number.
    const double start = low * floatScale;
    const double span = high * floatScale - start;
    const auto drawn = static_cast<double>(randomNext());
    if (span <= 0) return low;
    return (drawn - std::floor(drawn / span) * span + 1 + start) / floatScale;
}

}  // namespace tavorin

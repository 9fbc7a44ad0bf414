#include "engine/system/random.h"

#include <algorithm>
#include <random>
#include <string>

namespace tavorin {

struct Random::Engine : std::mt19937_64 {};

Random::Random(std::uint64_t seed) : engine_(std::make_unique<Engine>()) {
    reseed(seed);
}

Random::~Random() = default;

std::uint64_t Random::seedFromTime(Seconds unixTime) {
    constexpr std::size_t digitCount = 6;
    std::string digits = std::to_string(std::max(unixTime, 0s).count());
    std::ranges::reverse(digits);
    return std::stoull(digits.substr(0, digitCount));
}

void Random::reseed(std::uint64_t seed) {
    constexpr int warmUpDraws = 3;
    engine_->seed(seed);
    engine_->discard(warmUpDraws);
}

double Random::fraction() {
    return std::uniform_real_distribution<double>()(*engine_);
}

std::int64_t Random::draw(std::int64_t low, std::int64_t high) {
    return high <= low ? low : std::uniform_int_distribution(low, high)(*engine_);
}

}  // namespace tavorin

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/random.h"

namespace tavorin::common {

/// The largest whole number that is not above `number`, held within 64 bits.
std::int64_t getIntPart(double number);

/// Moves the elements of `list` into a new list in random order.
template <class T>
std::vector<T> shuffle(std::vector<T>& list) {
    std::vector<T> shuffled;
    while (!list.empty()) {
        const auto drawn = list.begin() + (rng().upTo(std::ssize(list)) - 1);
        shuffled.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return shuffled;
}

/// 22 random hexadecimal digits in groups of 8, 4, 4, 4 and 2.
std::string generalGUID();

bool isIphoneOS();
/// The device's model, when it is one of the few that the client knows by name.
std::optional<std::string> deviceType();

}  // namespace tavorin::common

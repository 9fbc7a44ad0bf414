/*
 * Takes a JSON value as a picture id only if it is a whole number from 0 to 1e9, which fits an
 * int, and gives nullopt for the rest, NaN included.
 */
#include <cmath>

#include "scene/map/yamen/arenaScreens.h"

namespace tavorin::yamen {

std::optional<int> pictureID(const Json& value) {
    if (!value.isNumber()) return std::nullopt;
    const double number = value.asNumber();
    if (number < 0 || number > 1e9 || std::floor(number) != number) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace tavorin::yamen

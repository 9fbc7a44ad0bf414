/*
 * Turns a percent text into a picture number from 1 to 4.
 */
#include "scene/active/multiActive/bossBlood.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavorin::multiActive {

int bossQuarter(const std::string& percent) {
    // Bounds belong to the lower quarter: "25" gives 1, "25.01" gives 2. Text without a number
    // reads as 0, so 1.
    return std::clamp(static_cast<int>(std::ceil(std::strtod(percent.c_str(), nullptr) / 25)), 1, 4);
}

}  // namespace tavorin::multiActive

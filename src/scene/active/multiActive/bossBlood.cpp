#include "scene/active/multiActive/bossBlood.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "util/numlib.h"

namespace tavorin::multiActive {

std::string bloodPercent(Amount blood, Amount maxBlood) {
    const double raw = maxBlood > 0 ? static_cast<double>(blood) / static_cast<double>(maxBlood) * 100 : 0;
    std::string text = numlib::pointTwo(raw);
    // The padding to five characters is no part of what is shown.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

int bossQuarter(const std::string& percent) {
    return std::clamp(static_cast<int>(std::ceil(std::strtod(percent.c_str(), nullptr) / 25)), 1, 4);
}

}  // namespace tavorin::multiActive

/*
 * Offers small helpers that round numbers down, make random identifiers and answer questions from
 * the device's facts.
 */
#include "util/common.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/json.h"
#include "engine/system/device.h"

namespace tavorin::common {

std::int64_t getIntPart(double number) {
    // Flooring goes towards minus infinity, so -1.5 becomes -2, not -1.
    return Json(std::floor(number)).asAmount();
}

std::string generalGUID() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xx";
    // Works in place through the reference; the dashes are not "x" and so stay where they are.
    for (char& place : id) {
        if (place == 'x') place = rng().pick(digits);
    }
    return id;
}

bool isIphoneOS() {
    return device().facts().platformName == "iPhone OS";
}

std::optional<std::string> deviceType() {
    static constexpr std::array knownModels{"iPhone", "iPad",    "iPhone Simulator", "Nexus One",
                                            "Droid",  "myTouch", "Galaxy Tab"};
    const std::string& model = device().facts().model;
    // The whole name must match, including case: "iPhone 5" is not found through "iPhone".
    return std::find(knownModels.begin(), knownModels.end(), model) == knownModels.end() ? std::nullopt
                                                                                         : std::optional(model);
}

}  // namespace tavorin::common

/*
 * Sets the player's experience against what the next office asks, as a percentage and as text;
 * without a next office they read 100 and "/MAX".
 */
#include "gamelib/gFunc/merit.h"

#include <fmt/format.h>

#include "model/userModel.h"

namespace tavorin::gFunc {

double meritPercent() {
    const OfficeRow* next = userModel().getNextOfficeCfg();
    // The check on `exp` avoids dividing by zero. The result is not capped: 450 of 300 gives 150.
    return next && next->exp > 0 ? 100.0 * userModel().data.exp / next->exp : 100;
}

std::string meritText() {
    const OfficeRow* next = userModel().getNextOfficeCfg();
    return std::to_string(userModel().data.exp) + (next ? fmt::format("/{}", next->exp) : "/MAX");
}

}  // namespace tavorin::gFunc

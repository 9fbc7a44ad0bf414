#pragma once

#include <string>

/// The player's way to the next office.
namespace tavorin::gFunc {

/// 100 at the highest office.
double meritPercent();
/// "120/300", or "120/MAX".
std::string meritText();

}  // namespace tavorin::gFunc

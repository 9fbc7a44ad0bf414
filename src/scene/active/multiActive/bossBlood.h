#pragma once

#include <string>

#include "data/awardTuple.h"

namespace tavorin::multiActive {

/// The boss's blood left in percent as it is shown: unchanged while its text is short, else two decimals.
std::string bloodPercent(Amount blood, Amount maxBlood);

/// Which of the four boss pictures shows at that percent: 1 for the lowest quarter (and for nothing left), 4 for the
/// highest.
int bossQuarter(const std::string& percent);

}  // namespace tavorin::multiActive

#pragma once

#include <string>

#include "gamelib/battle/bloodBar.h"

namespace tavorin::multiActive {

/// How the boss's blood left reads, in percent: as it is while its text is short, else two decimals.
constexpr BloodText bossPercent{.digits = BloodText::Digits::shortOrRounded, .isLabelled = false};

/// Which of the four boss pictures shows at that percent: 1 for the lowest quarter (and for nothing left), 4 for the
/// highest.
int bossQuarter(const std::string& percent);

}  // namespace tavorin::multiActive

#pragma once

#include <vector>

#include "gamelib/gUI/activityStrip.h"

namespace tavorin {

/// The strip's buttons of the boss events open now, each fetching its pictures at its first tap.
std::vector<gUI::FetchedActivity> offeredBossEvents();

}  // namespace tavorin

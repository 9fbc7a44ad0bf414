#pragma once

#include "gamelib/battle/bloodBar.h"
#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// The boss of a level over the list; `onClosed` runs as it goes (back button or midnight), and `onBuilt` once it
/// stands.
void createBossScreen(AllianceStage& stage, int servantID, int bossLV, Action onBuilt, Action onClosed);

/// How a boss's percent reads here: "45.60%".
constexpr BloodText bossPercent{.digits = BloodText::Digits::bothDecimals};
/// What is left of the day's fight, until 23:30; 0 after.
GameTime secondsToFlight();
/// Whether the day's fight has ended: later than 23:30:00, when an open boss flees.
bool isPastFlight();

std::string bossPicture(const BossRow& row, std::string_view kind);

}  // namespace tavorin::alliance

#pragma once

#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// The boss of a level over the list; `onClosed` runs as it goes (back button or midnight), and `onBuilt` once it
/// stands.
void createBossScreen(AllianceStage& stage, int servantID, int bossLV, Action onBuilt, Action onClosed);

/// "45.67%": the share of the full blood, cut to two decimals.
std::string bloodPercentText(Amount blood, Amount maxBlood);
/// What is left of the day's fight, until 23:30; 0 after.
GameTime secondsToFlight();
/// Whether the day's fight has ended: later than 23:30:00, when an open boss flees.
bool isPastFlight();

std::string bossPicture(const BossRow& row, std::string_view kind);

}  // namespace tavorin::alliance

#pragma once

#include "frame/feature.h"

// The fights in which each servant strikes once a day, and once more after a restore ("100000").
namespace tavorin::server {

/// Numbered as `attackType` of the restore.
enum class StrikeFight { campaignBoss = 1, raidLegion, raidBoss, allianceBoss, demonBoss };

/// The day's rows [servant id, strikes, used flag], as the replies carry them. Empty the list for a new boss.
Json& strikeRows(Call& call, StrikeFight fight);
/// Uses up a servant's strike and gives its damage. Refuses one who is absent, exiled or used.
Amount spendStrike(Call& call, StrikeFight fight, int servantID);

}  // namespace tavorin::server

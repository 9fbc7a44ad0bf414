#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/alliance/allianceRecords.h"
#include "scene/map/alliance/allianceTables.h"

namespace tavorin::alliance {

/// Who killed the boss of the level, the damage ranking of its fight, and the player's own line under it.
Ref<gUI::Popup> createBossDamageRank(const BossRow& row, const BossEntry& boss, std::vector<DamageRow> rows);

}  // namespace tavorin::alliance

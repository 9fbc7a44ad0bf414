#pragma once

#include <vector>

#include "engine/core/json.h"

namespace tavorin {

/// The figures that stand for two armies, each given by the number of its role sheet.
struct ArmyFigures {
    std::vector<int> left;   ///< The player's: "soldier1" to "soldier3".
    std::vector<int> right;  ///< The enemy's: "enemy1" to "enemy7".
};

/// The smaller army gets a figure for each 100,000 soldiers and two more, and the larger one the rest of the field.
/// The player's tiers follow `soldiersHeld`, which a reply may already have lowered.
ArmyFigures getRoleFigure(Amount mySoldiers, Amount enemySoldiers, Amount soldiersHeld, int npcID = 1);

}  // namespace tavorin

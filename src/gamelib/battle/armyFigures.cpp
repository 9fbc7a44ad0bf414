/*
 * Turns soldier counts into the small figures that a battlefield shows. The numbers of both sides
 * come from the two armies together, while the player's tiers come from `soldiersHeld` alone and
 * the enemy's figures share one sheet. The sizes are clamped, so that neither side exceeds
 * `mostOnASide`.
 */
#include "gamelib/battle/armyFigures.h"

#include <algorithm>
#include <cmath>

namespace tavorin {
namespace {

constexpr double soldiersPerFigure = 100'000;
constexpr double fewestInAll = 6;
constexpr double mostOnASide = 48;
constexpr int lastEnemySheet = 7;

/// From `threshold` soldiers on, one more figure rises to this tier with every `step`.
struct Promotion {
    int tier;
    double threshold;
    double step;
};

// Clamps before the cast, so a negative or huge value still gives a valid count.
int sideCount(double figures) {
    return static_cast<int>(std::clamp(figures, 0.0, mostOnASide));
}

int smallerArmyCount(double soldiers) {
    return std::max(1, sideCount(std::ceil(soldiers / soldiersPerFigure) + 2));
}

// With 300,000 against 100,000 soldiers, the field holds 6 + 4 = 10 figures: the smaller army gets
// 1 + 2 = 3 and the larger the other 7.
std::pair<int, int> figureCounts(double mine, double enemy) {
    const double total = mine + enemy;
    const double added = total > soldiersPerFigure ? std::floor(total / soldiersPerFigure) : 0;
    const double inAll = std::min(fewestInAll + added, 2 * mostOnASide);
    if (enemy < mine) return {sideCount(inAll - smallerArmyCount(enemy)), smallerArmyCount(enemy)};
    if (mine == 0) return {0, 3};
    return {smallerArmyCount(mine), sideCount(inAll - smallerArmyCount(mine))};
}

// 6,000,000 soldiers are 1.5 steps past the second threshold, so two figures are of tier 2 and the
// rest of tier 1. At exactly 52,000,000 none is of tier 3 yet and all are of tier 2.
std::vector<int> tiers(int count, double soldiers) {
    constexpr Promotion second{2, 4'500'000, 1'000'000};
    constexpr Promotion third{3, 52'000'000, 10'000'000};
    const Promotion& promotion = soldiers >= third.threshold ? third : second;
    const int promoted = sideCount(std::ceil((soldiers - promotion.threshold) / promotion.step));
    std::vector<int> kinds(count, promotion.tier - 1);
    std::fill_n(kinds.begin(), std::min(promoted, count), promotion.tier);
    return kinds;
}

}  // namespace

ArmyFigures getRoleFigure(Amount mySoldiers, Amount enemySoldiers, Amount soldiersHeld, int npcID) {
    const auto [left, right] = figureCounts(mySoldiers, enemySoldiers);
    return {.left = tiers(left, soldiersHeld), .right = std::vector(right, std::clamp(npcID, 1, lastEnemySheet))};
}

}  // namespace tavorin

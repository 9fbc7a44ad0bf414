#pragma once

#include <span>

#include "engine/core/geometry.h"

/// Where things lie on the sea. It is a strip of equal blocks, each two screens tall with twenty cities; the first
/// block is centred on height 0 and each later one lies above the one before.
namespace tavorin::trade {

inline constexpr int lastCity = 200;
inline constexpr int citiesPerScreen = 10;
inline constexpr int citiesPerBlock = 2 * citiesPerScreen;
inline constexpr double blockHeight = 2 * screen::height;

/// Which way the bow of the boat's picture points.
enum class Bow { up, left, right, upLeft, upRight };

/// A straight piece of a trip, within the first block. It need not start where the one before ended.
struct Leg {
    int slot;
    Point from;
    Bow moored;
    Bow sailing;
    Point to;
    Bow arrived;
    bool isMoveMap = false;
};

/// From 1 to 20; 0 for the harbour, which counts as city 0.
constexpr int slotOf(int city) {
    return (city - 1) % citiesPerBlock + 1;
}
/// Past the last city, the last block.
constexpr int blockOf(int city) {
    return (std::min(city, lastCity) - 1) / citiesPerBlock;
}
/// Moves a point of the first block into another.
constexpr Point inBlock(Point point, int block) {
    return {point.x, point.y - blockHeight * block};
}

Point getCityPoint(int slot);
/// The trip from the mooring of a slot to that of the next.
std::span<const Leg> getBoatTravelInfo(int slot);
/// The rotation, in degrees, that points the bow along the leg.
double countCuttingAngle(const Leg& leg);

}  // namespace tavorin::trade

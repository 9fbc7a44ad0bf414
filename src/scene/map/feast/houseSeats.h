#pragma once

#include "scene/map/feast/feastViewModel.h"

namespace tavorin::feast {

/// Where the seats of a feast house stand in its picture: two to a band, the odd one on the left.
inline constexpr double bandFirstY = 350;
inline constexpr double bandHeight = 260;
inline constexpr double seatX = 185;

/// A band for two seats, with the feast's strip behind it.
Ref<Group> newBand(int feastType);
/// A seat's box, 210 × 260 about its centre: the desk and, for a guest, the name, the dish and the pulsing head.
Ref<Group> newSeatBox(int feastType, int seat, const Guest* guest);

}  // namespace tavorin::feast

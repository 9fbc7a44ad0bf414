#pragma once

#include <span>
#include <string_view>
#include <vector>

/// While the player looks at a hub, the large pictures of the screens it leads to are decoded on the decoding threads,
/// and become textures a band a frame, so that such a screen's first frame does not wait for them.
namespace tavorin::gFunc {

/// The large pictures that one screen shows first.
using Backdrops = std::vector<std::string_view>;

/// The screens whose pictures fit together within `budget` bytes of pixels, the largest first: a screen that would
/// still wait for one of its pictures gains little from the others. Pictures that do not exist are passed over.
void decodeAhead(std::span<const Backdrops> screens, double budget);
/// For what leads to one screen alone: all of its pictures, if they fit within `budget`.
inline void decodeAhead(const Backdrops& screen, double budget) {
    decodeAhead(std::span(&screen, 1), budget);
}

}  // namespace tavorin::gFunc

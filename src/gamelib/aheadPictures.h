#pragma once

#include <concepts>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/canvas.h"

/// While the player looks at a hub, the large pictures of the screens it leads to are decoded on the decoding threads,
/// and become textures a band a frame, so that such a screen's first frame does not wait for them.
namespace tavorin::gFunc {

/// A large picture as a screen first draws it: a mask is decoded as one, and is a texture apart from the picture.
struct AheadPicture {
    /// From a path, as lists of paths are written.
    template <std::convertible_to<std::string_view> Path>
    AheadPicture(const Path& path, Filter filter = Filter::none) : path(path), filter(filter) {}  // NOLINT

    std::string_view path;
    Filter filter;
};
/// The large pictures that one screen shows first.
using Backdrops = std::vector<AheadPicture>;

/// The screens whose pictures fit together within `budget` bytes of pixels, the largest first: a screen that would
/// still wait for one of its pictures gains little from the others. Pictures that do not exist are passed over.
void decodeAhead(std::span<const Backdrops> screens, double budget);
/// For what leads to one screen alone: all of its pictures, if they fit within `budget`.
inline void decodeAhead(const Backdrops& screen, double budget) {
    decodeAhead(std::span(&screen, 1), budget);
}

}  // namespace tavorin::gFunc

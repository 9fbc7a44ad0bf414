#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/pictureMemory.h"

namespace tavorin {

/// Pixels in memory, row by row, premultiplied.
struct Bitmap {
    using Pixels = std::vector<Tint, PixelAllocator<Tint>>;

    /// The file's pixels, or those of a part of it, which must lie within it. Of a part, only the rows it lies in are
    /// decoded where the baker kept the file's pixels or cut it into bands.
    static std::optional<Bitmap> load(const std::filesystem::path& file, const std::optional<Bounds>& part = {});
    bool savePng(const std::filesystem::path& file) const;

    Tint& at(int x, int y) { return pixels[y * width + x]; }
    Tint at(int x, int y) const { return pixels[y * width + x]; }

    void makeGray();
    /// Turns brightness into opacity.
    void makeMask();
    /// Comes out smaller: a blurred picture needs few pixels.
    Bitmap blurred(int radius) const;

    int width = 0;
    int height = 0;
    Pixels pixels;
    /// Known to let nothing through anywhere: decoded from a file without opacity, such as a JPEG.
    bool isOpaque = false;
};

}  // namespace tavorin

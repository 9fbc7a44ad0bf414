#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "baker/drawing.h"

namespace tavorin::art {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels in rows, as premultiplied ARGB.
struct Bitmap {
    Bitmap(int width = 0, int height = 0, std::uint32_t color = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, color) {}
    static Bitmap render(const Drawing& drawing, double scale = 1);

    bool operator==(const Bitmap&) const = default;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest area that holds everything visible; one pixel when nothing is.
    Area visibleArea() const;
    Bitmap cropped(const Area& area) const;
    /// Lays another bitmap over this one.
    void paste(const Bitmap& other, int x, int y);
    /// The bytes of a JPEG file for a path that ends in ".jpg", else of a PNG file.
    std::string encodeFor(std::string_view path) const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

}  // namespace tavorin::art

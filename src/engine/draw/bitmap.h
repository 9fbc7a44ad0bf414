#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/draw/canvas.h"

namespace tavorin {

/// Leaves the elements that a vector adds as they are, where it would clear them first: of a decoded picture, every
/// pixel is written, and clearing a large one's took as long as premultiplying it.
template <class T>
struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    explicit UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

/// Pixels in memory, row by row, premultiplied.
struct Bitmap {
    using Pixels = std::vector<Tint, UnclearedAllocator<Tint>>;

    /// The file's pixels, or those of a part of it, which must lie within it. Of a part, only the rows it lies in are
    /// decoded where the file is cut into bands.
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

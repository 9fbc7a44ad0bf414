#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/canvas.h"

namespace tavorin {

/// Where a picture lets nothing through and where it shows nothing, in square cells of a few texels, counted once so
/// that any part of it can be asked about without looking at its pixels.
class PictureCells {
public:
    PictureCells() = default;
    /// Of a picture known to be opaque all over, without looking at its pixels.
    static PictureCells opaque(int width, int height);
    /// Of a picture taken to let something through and to show something everywhere, without looking at its pixels.
    static PictureCells everywhere(int width, int height);
    static PictureCells counted(int width, int height, const Tint* pixels);

    /// How many cells under `area` of the picture (0 to 1 across and down), widened by a texel on every side, have a
    /// pixel that is not opaque.
    std::uint32_t seeThroughWithin(const Bounds& area) const { return within(area, seeThrough_); }
    /// How many have a pixel that is not wholly clear.
    std::uint32_t shownWithin(const Bounds& area) const { return within(area, shown_); }
    /// Whether every one of them has a pixel that is not opaque: the picture hides nothing there.
    bool isSeeThroughWithin(const Bounds& area) const;
    /// The smallest part of `area` outside which it shows nothing, widened as above; empty where it shows nothing.
    Bounds shownPartOf(const Bounds& area) const;

private:
    PictureCells(int width, int height) : width_(width), height_(height) {}
    /// The length of the counts, one more than the cells across and down.
    std::size_t countLength() const;
    std::uint32_t within(const Bounds& area, const std::vector<std::uint32_t>& counts) const;
    std::uint32_t countIn(const std::array<int, 4>& cells, const std::vector<std::uint32_t>& counts) const;
    /// The cells under the area, widened: the first column and row, and those past the last.
    std::array<int, 4> cellsUnder(const Bounds& area) const;
    Bounds searchShownPartOf(const Bounds& area) const;

    int width_ = 0, height_ = 0;
    /// Of the cells from the top left up to each, how many have a pixel that is not opaque, and how many one that is
    /// not wholly clear.
    std::vector<std::uint32_t> seeThrough_, shown_;
    /// The parts last asked about and what shows of them: a large quad asks of the same part of its picture in every
    /// frame that it is drawn in, and each answer takes some sixty looks at the counts.
    struct Shown {
        Bounds area, shown;
    };
    mutable std::array<std::optional<Shown>, 4> lastShown_;
    mutable std::size_t nextShown_ = 0;
};

}  // namespace tavorin

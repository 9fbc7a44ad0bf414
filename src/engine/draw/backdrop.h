#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/sdl.h"

namespace tavorin {

/// Copies of the window's pixels where something moves over parts that stay as they are, such as a butterfly over a
/// garden. Where a frame's parts beneath the one that moves are those that a copy was taken of, the copy stands for
/// them: one picture instead of every layer of the garden.
class Backdrop {
public:
    explicit Backdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The first part of the frame that a copy holding `region` lacks, if a copy holds it and the frame's parts before
    /// that one are those the copy was taken of.
    std::optional<std::size_t> partAbove(const Bounds& region, const FrameParts& frame);
    /// Draws what the copies hold within `region` into the current target, unblended.
    void copyInto(const Bounds& region);
    /// Copies the window's pixels within `area`, which the frame's parts before `above` have drawn. An older copy that
    /// overlaps it is given up.
    void keep(const Bounds& area, std::size_t above, const FrameParts& frame, Size output);
    void clear();

private:
    struct Copy {
        Bounds area;
        /// Of the parts that touch the area, from the first.
        std::vector<std::uint64_t> keys;
        std::uint64_t lastUsed;
    };
    /// The keys of the frame's parts before `above` that touch `area`.
    static std::vector<std::uint64_t> keysWithin(const Bounds& area, std::size_t above, const FrameParts& frame);

    SDL_Renderer* renderer_;
    /// Of the output's size, each copy in its place, so that copies do not overlap.
    sdl::Texture texture_;
    Size size_;
    std::vector<Copy> copies_;
    std::uint64_t uses_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tavorin

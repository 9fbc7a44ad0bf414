#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/draw/damage.h"
#include "engine/draw/sdl.h"

namespace tavorin {

/// Copies of the window's pixels where something moves over parts that stay as they are, such as a butterfly over a
/// garden. Where a frame's parts beneath the one that moves are those that a copy was taken of, the copy stands for
/// them: one picture instead of every layer of the garden. Each copy has a texture of its own, so copies may overlap:
/// a band of glowing buttons keeps its copy while something that moves at its edge takes one of its own.
class Backdrop {
public:
    explicit Backdrop(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// The first part of the frame that a copy holding `region` lacks, if a copy holds it and the frame's parts before
    /// that one are those the copy was taken of; of several, the one that holds most, which `copy` then names.
    std::optional<std::size_t> partAbove(const Bounds& region, const FrameParts& frame, std::uint64_t* copy = nullptr);
    /// Draws what the copy that `partAbove` named holds within `region` into the current target, unblended.
    void copyInto(const Bounds& region, std::uint64_t copy);
    /// Copies the window's pixels within `area`, which the frame's parts before `above` have drawn.
    void keep(const Bounds& area, std::size_t above, const FrameParts& frame, Size output);
    void clear();

private:
    struct Copy {
        Bounds area;
        /// Of the parts that touch the area, from the first.
        std::vector<std::uint64_t> keys;
        std::uint64_t lastUsed;
        std::uint64_t name;
        sdl::Texture texture;
    };
    /// The keys of the frame's parts before `above` that touch `area`.
    static std::vector<std::uint64_t> keysWithin(const Bounds& area, std::size_t above, const FrameParts& frame);
    /// Makes room for a copy of `area` pixels, the least recently used going first.
    void makeRoom(double area, Size output);

    SDL_Renderer* renderer_;
    std::vector<Copy> copies_;
    std::uint64_t uses_ = 0, copiesTaken_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace tavorin

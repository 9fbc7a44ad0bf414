#include "engine/draw/backdrop.h"

#include <algorithm>
#include <utility>

namespace tavorin {
namespace {

/// Kept copies: enough for the places that move on a busy screen, few enough to look through each frame.
constexpr std::size_t mostCopies = 32;

}  // namespace

std::vector<std::uint64_t> Backdrop::keysWithin(const Bounds& area, std::size_t above, const FrameParts& frame) {
    std::vector<std::uint64_t> keys;
    for (std::size_t part = 0; part < above; ++part) {
        if (touches(frame.parts[part].pixels, area)) keys.push_back(frame.parts[part].key);
    }
    return keys;
}

std::optional<std::size_t> Backdrop::partAbove(const Bounds& region, const FrameParts& frame) {
    const auto copy = std::ranges::find_if(
        copies_, [&](const Copy& copy) { return !region.isEmpty() && region.clippedTo(copy.area) == region; });
    if (copy == copies_.end()) return std::nullopt;
    std::size_t matched = 0;
    for (std::size_t part = 0; part < frame.parts.size(); ++part) {
        if (!touches(frame.parts[part].pixels, copy->area)) continue;
        if (frame.parts[part].key != copy->keys[matched]) break;
        if (++matched == copy->keys.size()) {
            copy->lastUsed = ++uses_;
            return part + 1;
        }
    }
    // What lies there has changed, and is not likely to change back.
    copies_.erase(copy);
    return std::nullopt;
}

void Backdrop::copyInto(const Bounds& region) {
    const SDL_Rect pixels = sdl::rectOf(region);
    SDL_RenderCopy(renderer_, texture_.get(), &pixels, &pixels);
}

void Backdrop::keep(const Bounds& area, std::size_t above, const FrameParts& frame, Size output) {
    std::vector<std::uint64_t> keys = keysWithin(area, above, frame);
    if (keys.empty()) return;
    if (!texture_ || output != size_) {
        clear();
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         static_cast<int>(output.width), static_cast<int>(output.height)));
        if (!texture_) return;
        size_ = output;
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    const SDL_Rect pixels = sdl::rectOf(area);
    pixels_.resize(static_cast<std::size_t>(pixels.w) * pixels.h * 4);
    if (SDL_RenderReadPixels(renderer_, &pixels, SDL_PIXELFORMAT_RGBA32, pixels_.data(), pixels.w * 4) != 0 ||
        SDL_UpdateTexture(texture_.get(), &pixels, pixels_.data(), pixels.w * 4) != 0) {
        return clear();
    }
    // The new copy's pixels have taken the place of older ones'.
    std::erase_if(copies_, [&](const Copy& copy) { return touches(copy.area, area); });
    if (copies_.size() == mostCopies) {
        copies_.erase(std::ranges::min_element(copies_, {}, &Copy::lastUsed));
    }
    copies_.push_back({area, std::move(keys), ++uses_});
}

void Backdrop::clear() {
    copies_.clear();
    texture_.reset();
}

}  // namespace tavorin

/*
 * Recognises unchanged scenery by comparing lists of part keys, never the pixels themselves.
 * `keep` reads drawn pixels back into a texture and stores them with the keys beneath them; in a
 * later frame `partAbove` matches those keys and names a copy, from which `copyInto` draws. Copies
 * go when a lookup finds them out of date, when `makeRoom` needs their space, or all at once in
 * `clear`.
 */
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

std::optional<std::size_t> Backdrop::partAbove(const Bounds& region, const FrameParts& frame, std::uint64_t* copy) {
    std::optional<std::size_t> best;
    Copy* from = nullptr;
    for (auto held = copies_.begin(); held != copies_.end();) {
        if (region.isEmpty() || region.clippedTo(held->area) != region) {
            ++held;
            continue;
        }
        std::optional<std::size_t> above;
        std::size_t matched = 0;
        for (std::size_t part = 0; part < frame.parts.size(); ++part) {
            if (!touches(frame.parts[part].pixels, held->area)) continue;
            if (frame.parts[part].key != held->keys[matched]) break;
            // With parts A, B, C and D, of which B lies outside the area, a copy with keys A and C
            // is matched in full at C, so `above` is 3, the index of D.
            if (++matched == held->keys.size()) {
                above = part + 1;
                break;
            }
        }
        // What lies there has changed, and is not likely to change back.
        if (!above) {
            held = copies_.erase(held);
            continue;
        }
        // Erasing a later copy leaves the earlier ones in place, so `from` stays valid through the
        // loop.
        if (!best || *above > *best) best = above, from = &*held;
        ++held;
    }
    if (!from) return std::nullopt;
    from->lastUsed = ++uses_;
    if (copy) *copy = from->name;
    return best;
}

void Backdrop::copyInto(const Bounds& region, std::uint64_t copy) {
    const auto held = std::ranges::find(copies_, copy, &Copy::name);
    if (held == copies_.end()) return;
    const SDL_Rect to = sdl::rectOf(region);
    // The texture starts at the corner of its area: for an area from 100 and a region from 130,
    // the source begins at 30.
    const SDL_Rect from{to.x - static_cast<int>(held->area.left), to.y - static_cast<int>(held->area.top), to.w, to.h};
    SDL_RenderCopy(renderer_, held->texture.get(), &from, &to);
}

void Backdrop::makeRoom(double area, Size output) {
    // As many pixels as the output has, as when all copies shared one texture of its size.
    const double room = output.width * output.height;
    const auto held = [&] {
        double sum = 0;
        for (const Copy& copy : copies_) sum += areaOf(copy.area);
        return sum;
    };
    // An area larger than the whole output empties the list and ends the loop there.
    while (!copies_.empty() && (copies_.size() >= mostCopies || held() + area > room)) {
        copies_.erase(std::ranges::min_element(copies_, {}, &Copy::lastUsed));
    }
}

void Backdrop::keep(const Bounds& area, std::size_t above, const FrameParts& frame, Size output) {
    std::vector<std::uint64_t> keys = keysWithin(area, above, frame);
    // `partAbove` reads a copy's first key unchecked, so a copy without keys must not be stored.
    if (keys.empty()) return;
    const SDL_Rect pixels = sdl::rectOf(area);
    makeRoom(static_cast<double>(pixels.w) * pixels.h, output);
    sdl::Texture texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    if (!texture) return;
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    pixels_.resize(static_cast<std::size_t>(pixels.w) * pixels.h * 4);
    if (SDL_RenderReadPixels(renderer_, &pixels, SDL_PIXELFORMAT_RGBA32, pixels_.data(), pixels.w * 4) != 0 ||
        SDL_UpdateTexture(texture.get(), nullptr, pixels_.data(), pixels.w * 4) != 0) {
        return;
    }
    // Names go on counting after `clear`, so an outdated name finds nothing rather than a newer
    // copy.
    copies_.push_back({area, std::move(keys), ++uses_, ++copiesTaken_, std::move(texture)});
}

void Backdrop::clear() {
    copies_.clear();
}

}  // namespace tavorin

#pragma once

#include <map>
#include <tuple>

#include "engine/draw/canvas.h"
#include "engine/draw/sdl.h"

namespace tavorin {

/// The textures of the pictures being drawn. Beyond a budget, those that went longest undrawn are dropped.
class Textures {
public:
    explicit Textures(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Nothing for a picture that does not decode.
    SDL_Texture* get(const Paint& paint);
    void endFrame();
    void clear();

private:
    struct Entry {
        sdl::Texture texture;
        int revision = -1;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
    };
    using Key = std::tuple<const Picture*, Filter, int>;

    void load(const Paint& paint, Entry& entry);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace tavorin

#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/textures.h"

namespace tavorin {

/// Turns a canvas into pixels.
class Renderer {
public:
    /// Throws when the window offers no accelerated drawing.
    Renderer(SDL_Window* window, bool waitsForDisplay);

    Size outputSize() const;
    void draw(const Canvas& canvas);
    /// What `draw` has left, before it is presented.
    Bitmap read() const;
    void present() { SDL_RenderPresent(renderer_.get()); }
    /// After the graphics device was lost.
    void dropTextures();

private:
    void drawQuads(const Canvas& canvas, const Canvas::Command& command, SDL_BlendMode blend);
    /// Draws into the layer at that depth, 0 being the window, and only within `clip`.
    void target(std::size_t depth, const Bounds& clip);
    void wipe();
    void copyLayer(std::size_t from, const Bounds& area, SDL_BlendMode blend);

    sdl::Renderer renderer_;
    Textures textures_;
    std::vector<sdl::Texture> layers_;
    Size layerSize_;
    std::vector<int> indices_;
};

}  // namespace tavorin

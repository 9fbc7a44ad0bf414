#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/damage.h"
#include "engine/draw/textures.h"

namespace tavorin {

/// Turns a canvas into pixels. It keeps the last frame, and draws again only where the next one differs from it.
class Renderer {
public:
    /// Throws when the window offers no accelerated drawing.
    Renderer(SDL_Window* window, bool waitsForDisplay);

    Size outputSize() const;
    /// Brings the kept frame up to the canvas, then copies it to the window.
    void draw(const Canvas& canvas);
    /// The next frame is drawn whole, as after a change of the output.
    void redrawAll() {
        isKept_ = false;
        framesUncompared_ = 0;
    }
    /// What `draw` has left, before it is presented.
    Bitmap read() const;
    void present() { SDL_RenderPresent(renderer_.get()); }
    /// After the graphics device was lost.
    void dropTextures();

private:
    /// Draws the canvas, read into `next_`, into the kept frame where it changed, and copies that to the window.
    void drawKept(const Canvas& canvas);
    /// Into the texture, or the window.
    void drawWhole(const Canvas& canvas, SDL_Texture* into);
    /// Where a region's drawing can begin: a command, and its first quad that is drawn.
    struct Start {
        std::size_t command;
        int quad;
    };
    /// The topmost quad outside masks that hides the whole region beneath it, if any.
    std::optional<Start> coverOf(const Canvas& canvas, const Bounds& region);
    /// Draws every part of the canvas from `start` that touches `region`, within it; everything, without one.
    void drawWithin(const Canvas& canvas, const Bounds* region, Start start = {});
    void drawQuads(const Canvas& canvas, const Canvas::Command& command, SDL_BlendMode blend, const Bounds* region,
                   int firstQuad);
    /// Draws into the layer at that depth, 0 being the frame, and only within the whole pixels `clip`.
    void target(std::size_t depth, const Bounds& clip);
    void fill(Tint color);
    void copyLayer(std::size_t from, const Bounds& area, SDL_BlendMode blend);

    sdl::Renderer renderer_;
    Textures textures_;
    /// The last frame, with the parts it was drawn from.
    sdl::Texture kept_;
    FrameParts shown_, next_;
    bool isKept_ = false;
    /// Frames to draw whole before comparing one again, and how many it will be the next time.
    int framesUncompared_ = 0, backOff_ = 0;
    /// What the frame is drawn into: the kept frame, or the window.
    SDL_Texture* base_ = nullptr;
    /// A layer for each depth of masks.
    std::vector<sdl::Texture> layers_;
    Size layerSize_;
    std::vector<int> indices_;
};

}  // namespace tavorin

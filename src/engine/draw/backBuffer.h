#pragma once

#include <span>

#include "engine/core/geometry.h"
#include "engine/draw/sdl.h"

namespace tavorin {

/// The window's back buffer, as far as its GL driver tells what it holds: whether the frame drawn into it last is still
/// there when the next one begins, so that only what changed need be drawn into it; and showing only some of it.
class BackBuffer {
public:
    /// With the window's GL context current.
    BackBuffer(SDL_Window* window, SDL_Renderer* renderer);

    /// How many frames ago what the back buffer holds was drawn: 1 for the last frame shown, 0 when unknown.
    int age() const;
    /// Shows what was drawn: within the rectangles of whole output pixels, when the driver shows part of the buffer.
    void show(std::span<const Bounds> rectangles);
    /// Before the first frame at a new size of the window. A driver that shows part of the buffer keeps the buffer at
    /// the size it had until it swaps, and a frame drawn at the new size lay in one corner of it, under the rest of
    /// the last one: so it swaps once, showing the last frame again.
    void resize();
    /// Whether `show` can show only part of the buffer.
    bool showsParts() const { return copySubBuffer_ != nullptr; }

private:
    void findGlx();
    void findEgl();

    SDL_Renderer* renderer_;
    void* display_ = nullptr;
    /// The window's, to GLX or to EGL.
    unsigned long drawable_ = 0;
    void* surface_ = nullptr;
    /// Its content outlives a swap: a pixel buffer's does, and some drivers keep it.
    bool isPreserved_ = false;
    void (*queryDrawable_)(void*, unsigned long, int, unsigned int*) = nullptr;
    unsigned (*querySurface_)(void*, void*, int, int*) = nullptr;
    /// Shows part of the back buffer and leaves it as it was, where drawing is done without a graphics device.
    void (*copySubBuffer_)(void*, unsigned long, int, int, int, int) = nullptr;
};

}  // namespace tavorin

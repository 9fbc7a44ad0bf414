#pragma once

#include <SDL.h>

#include "engine/core/geometry.h"
#include "engine/core/unique.h"

namespace tavorin::sdl {

using Surface = Unique<SDL_Surface, SDL_FreeSurface>;
using Texture = Unique<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Unique<SDL_Renderer, SDL_DestroyRenderer>;
using Window = Unique<SDL_Window, SDL_DestroyWindow>;

/// Of whole pixels.
inline SDL_Rect rectOf(const Bounds& pixels) {
    if (pixels.isEmpty()) return {-2, -2, 1, 1};  // To SDL an empty clip is no clip.
    return {static_cast<int>(pixels.left), static_cast<int>(pixels.top), static_cast<int>(pixels.width()),
            static_cast<int>(pixels.height())};
}

}  // namespace tavorin::sdl

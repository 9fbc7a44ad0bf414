#pragma once

#include <SDL.h>

#include "engine/core/unique.h"

namespace tavorin::sdl {

using Surface = Unique<SDL_Surface, SDL_FreeSurface>;
using Texture = Unique<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Unique<SDL_Renderer, SDL_DestroyRenderer>;
using Window = Unique<SDL_Window, SDL_DestroyWindow>;

}  // namespace tavorin::sdl

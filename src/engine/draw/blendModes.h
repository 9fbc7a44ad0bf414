#pragma once

#include <SDL.h>

#include "engine/draw/canvas.h"

namespace tavorin {

// The blend modes that the renderer draws with, in its drawing of regions and of masked groups alike.

inline SDL_BlendMode factors(SDL_BlendFactor source, SDL_BlendFactor target, SDL_BlendFactor sourceAlpha,
                             SDL_BlendFactor targetAlpha) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, sourceAlpha, targetAlpha,
                                      SDL_BLENDOPERATION_ADD);
}

/// All colours are premultiplied.
inline SDL_BlendMode modeOf(Blend blend) {
    constexpr auto zero = SDL_BLENDFACTOR_ZERO, one = SDL_BLENDFACTOR_ONE, rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (blend) {
        case Blend::add: return factors(one, one, zero, one);
        case Blend::multiply: return factors(SDL_BLENDFACTOR_DST_COLOR, rest, zero, one);
        case Blend::screen: return factors(one, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, zero, one);
        case Blend::normal: break;
    }
    return factors(one, rest, one, rest);
}

inline SDL_BlendMode keepWhereOpaque() {
    return factors(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

}  // namespace tavorin

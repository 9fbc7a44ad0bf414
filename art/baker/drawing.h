#pragma once

#include "baker/library.h"

namespace tavorin::art {

/// A picture as plain SVG.
struct Drawing {
    int width = 0;
    int height = 0;
    std::string svg;
    /// The lettering on it.
    std::string caption;
};

/// Works out a picture of the catalogue (`Recipe::design`): runs its motifs' loops, conditions and calls.
Drawing draw(const Library& library, const Json& design);

}  // namespace tavorin::art

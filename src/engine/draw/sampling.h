#pragma once

#include <optional>
#include <span>

#include "engine/core/geometry.h"
#include "engine/draw/canvas.h"

namespace tavorin {

/// What quads sample of their picture, 0 to 1 across and down, where they are drawn within `clip`, in output pixels;
/// nothing where they draw nothing there.
std::optional<Bounds> sampledWithin(std::span<const Vertex> quads, const Bounds& clip);

}  // namespace tavorin

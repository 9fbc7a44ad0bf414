#pragma once

#include "engine/core/geometry.h"

/// A grid is filled row by row, and its cells are counted from 0.
namespace tavorin::layout {

/// How far a cell lies from the first one.
constexpr Point gridOffset(int index, int columns, Size pitch) {
    const int row = index / columns;
    return {index % columns * pitch.width, row * pitch.height};
}

/// The middle of a cell, from the middle of the grid's top edge.
constexpr Point gridCentre(int index, int columns, Size pitch) {
    return gridOffset(index, columns, pitch) + Point((1 - columns) * pitch.width, pitch.height) * 0.5;
}

}  // namespace tavorin::layout

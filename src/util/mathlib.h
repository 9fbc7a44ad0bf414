#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/geometry.h"

/// Points. Measured angles are in degrees, like a node's rotation; the angles to rotate by are in radians.
namespace tavorin::mathlib {

constexpr Point p(double x, double y) {
    return {x, y};
}

constexpr Point pAdd(Point a, Point b) {
    return a + b;
}

constexpr Point pSub(Point a, Point b) {
    return a - b;
}

/// From -180 to 180.
inline double pGetBaseAngle(Point vector) {
    return std::atan2(vector.y, vector.x) * 180 / std::numbers::pi;
}

inline double pGetAngle(Point to, Point from = {}) {
    return pGetBaseAngle(to - from);
}

inline double pGetBaseDistance(Point vector) {
    return std::hypot(vector.x, vector.y);
}

inline double pGetDistance(Point to, Point from = {}) {
    return pGetBaseDistance(to - from);
}

/// The unit vector in that direction.
inline Point pForAngle(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

inline Point pBaseRotate(Point vector, double radians) {
    const Point turn = pForAngle(radians);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

inline Point pRotate(Point point, Point centre, double radians) {
    return centre + pBaseRotate(point - centre, radians);
}

}  // namespace tavorin::mathlib

/*
 * Builds rotated maps and inverts maps.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <numbers>

namespace tavorin {

Transform Transform::turned(Point position, double rotation, double xScale, double yScale) {
    const double radians = rotation * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Scales first, then turns. As y grows downwards, 90 degrees takes (1, 0) to (0, 1), which is
    // clockwise.
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Transform Transform::inverse() const {
    constexpr double farAway = 1e9;
    const double determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, farAway, farAway};
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    // The shift goes inside, so the offset is taken off before the linear part is undone.
    return linear.shifted({-tx, -ty});
}

}  // namespace tavorin

/*
 * Provides the points, sizes, boxes and affine maps for placing things on a plane where y grows
 * downwards. A map is made from a position, a rotation and scales; maps chain by multiplication,
 * the outer one on the left, and carry both points and boxes. An inverse leads a point back into
 * the space it came from. All are plain values without shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace tavorin {

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    constexpr Point() = default;
    // Each argument has a type of its own, so an int and a double can be mixed, and the casts
    // spare callers the narrowing error of a braced int variable.
    constexpr Point(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;

    double x = 0;
    double y = 0;
};

struct Size {
    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height)) {}

    bool operator==(const Size&) const = default;

    double width = 0;
    double height = 0;
};

// Edges are stored rather than a size, and nothing keeps them in order: a box whose edges have
// crossed has a negative width or height and counts as empty.
struct Bounds {
    static constexpr Bounds at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    // Around (10, 10), a size of 4 by 6 gives left 8, top 7, right 12 and bottom 13.
    static constexpr Bounds around(Point centre, Size size) {
        return at(centre - Point(size.width, size.height) * 0.5, size);
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // A box of no width is empty, although `contains` still accepts points on its edge.
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    // A negative amount shrinks the box, possibly until it is empty.
    constexpr Bounds grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    // Empty boxes are not skipped: uniting a default box with one from (5, 5) to (8, 8) gives (0,
    // 0) to (8, 8).
    constexpr Bounds united(const Bounds& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
    // Boxes that do not meet give crossed edges: 0 to 10 clipped to 20 to 30 has left 20 and right
    // 10, which `isEmpty` reports.
    constexpr Bounds clippedTo(const Bounds& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    bool operator==(const Bounds&) const = default;

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The point of an object that its position names, as fractions of its width and height.
struct Anchor {
    double x = 0.5;
    double y = 0.5;
};

namespace anchor {
// The second fraction runs from 0 at the top to 1 at the bottom.
inline constexpr Anchor topLeft{0, 0}, top{0.5, 0}, topRight{1, 0};
inline constexpr Anchor left{0, 0.5}, center{0.5, 0.5}, right{1, 0.5};
inline constexpr Anchor bottomLeft{0, 1}, bottom{0.5, 1}, bottomRight{1, 1};
}  // namespace anchor

/// The content area, in which every position of the game is given.
namespace screen {
inline constexpr double width = 750;
inline constexpr double height = 1334;
inline constexpr Size size{width, height};
inline constexpr Point center{width / 2, height / 2};
inline constexpr Bounds bounds{0, 0, width, height};
}  // namespace screen

/// An affine map. Angles are in degrees, clockwise.
struct Transform {
    static Transform of(Point position, double rotation, double xScale, double yScale) {
        // Only exactly 0 takes this short way without sine and cosine; 360 goes through `turned`
        // and picks up its rounding.
        if (rotation == 0) return {xScale, 0, 0, yScale, position.x, position.y};
        return turned(position, rotation, xScale, yScale);
    }

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped one.
    Bounds operator()(const Bounds& box) const {
        // Turning and mirroring make coefficients negative, hence the absolute values. A box of 4
        // by 2 turned by 90 degrees gets the width 0 + 2 and the height 4 + 0.
        const double width = std::abs(a * box.width()) + std::abs(c * box.height());
        const double height = std::abs(b * box.width()) + std::abs(d * box.height());
        return Bounds::around((*this)(box.centre()), {width, height});
    }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner offset is a point in this map's space, so it passes through the whole map,
        // while the other four numbers combine as a matrix product.
        const Point origin = (*this)(Point(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The shift happens before the map, in its unscaled and unturned units: under a scale of 2, a
    // shift of (10, 0) moves the result by 20.
    constexpr Transform shifted(Point by) const {
        const Point origin = (*this)(by);
        return {a, b, c, d, origin.x, origin.y};
    }
    /// A flattened map sends every point far away, where it hits nothing.
    Transform inverse() const;

    // The defaults leave every point in place. The x axis maps to (a, b), the y axis to (c, d) and
    // the origin to (tx, ty).
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

private:
    static Transform turned(Point position, double rotation, double xScale, double yScale);
};

}  // namespace tavorin

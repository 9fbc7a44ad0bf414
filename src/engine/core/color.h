/*
 * Makes and blends colours as plain values, without clamping, so components outside 0 to 1 pass
 * through.
 */
#pragma once

#include <cstdint>

namespace tavorin {

/// Components from 0 to 1.
struct Color {
    /// `Color::of(0xfff1df)`
    static constexpr Color of(std::uint32_t rgb) {
        // 0xfff1df splits into 255, 241 and 223, giving about 1, 0.945 and 0.875; alpha stays 1.
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
    static constexpr Color grey(double brightness) { return {brightness, brightness, brightness}; }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Alpha is mixed too: 0 gives this colour, 1 gives `to`.
    constexpr Color mixedWith(const Color& to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr double luminance() const { return 0.299 * r + 0.587 * g + 0.114 * b; }
    bool operator==(const Color&) const = default;

    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
};

}  // namespace tavorin

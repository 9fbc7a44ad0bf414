/*
 * Polynomial and sine curves that run from 0 at 0 to 1 at 1, where an "out" power curve is its
 * "in" curve turned about: `outCubic(0.5)` is 1 - 0.125 = 0.875.
 */
#include "engine/loop/easing.h"

#include <cmath>
#include <numbers>

namespace tavorin::easing {

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double inCubic(double t) {
    return t * t * t;
}

double outCubic(double t) {
    return 1 - inCubic(1 - t);
}

double inQuart(double t) {
    return t * inCubic(t);
}

double inQuint(double t) {
    return t * inQuart(t);
}

double outQuint(double t) {
    return 1 - inQuint(1 - t);
}

double outSine(double t) {
    return std::sin(t * std::numbers::pi / 2);
}

double inOutSine(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

// Passes the goal before settling: the peak is about 1.1, near t = 0.58.
double outBack(double t) {
    constexpr double overshoot = 1.70158;
    return 1 + (overshoot + 1) * inCubic(t - 1) + overshoot * inQuad(t - 1);
}

}  // namespace tavorin::easing

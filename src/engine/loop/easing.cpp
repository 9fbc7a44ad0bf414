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

double outQuad(double t) {
    return 1 - inQuad(1 - t);
}

double inOutQuad(double t) {
    return t < 0.5 ? inQuad(2 * t) / 2 : 1 - inQuad(2 - 2 * t) / 2;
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

double outQuart(double t) {
    return 1 - inQuart(1 - t);
}

double inQuint(double t) {
    return t * inQuart(t);
}

double outQuint(double t) {
    return 1 - inQuint(1 - t);
}

double inSine(double t) {
    return 1 - outSine(1 - t);
}

double outSine(double t) {
    return std::sin(t * std::numbers::pi / 2);
}

double inOutSine(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

double outBack(double t) {
    constexpr double overshoot = 1.70158;
    return 1 + (overshoot + 1) * inCubic(t - 1) + overshoot * inQuad(t - 1);
}

}  // namespace tavorin::easing

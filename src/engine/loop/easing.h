#pragma once

namespace tavorin {

/// Maps the elapsed fraction of an animation to the fraction of the way covered.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inQuart(double t);
double inQuint(double t);
double outQuint(double t);
double outSine(double t);
double inOutSine(double t);
double outBack(double t);

}  // namespace easing
}  // namespace tavorin

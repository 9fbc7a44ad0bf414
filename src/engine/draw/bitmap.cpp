/*
 * Turns bitmaps grey or into masks in place, and makes smaller blurred copies. A blur runs one
 * routine twice: each pass smooths and thins the rows and swaps them with the columns, so the
 * second pass handles the original columns and leaves the picture upright.
 */
#include "engine/draw/bitmap.h"

#include <algorithm>
#include <cmath>

namespace tavorin {
namespace {

std::uint8_t brightness(Tint pixel) {
    // The weights add up to 256, so the shift keeps white at 255.
    return static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

/// Blurs each row, keeps every `step`-th pixel and turns rows into columns, so that twice makes a whole blur.
Bitmap blurAndTranspose(const Bitmap& source, const std::vector<float>& weights, int step) {
    Bitmap result{source.height, (source.width + step - 1) / step};
    result.pixels.resize(result.width * result.height);
    const int radius = static_cast<int>(weights.size()) / 2;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < result.height; ++x) {
            // The half makes the cast below round to the nearest value.
            float r = 0.5f, g = 0.5f, b = 0.5f, a = 0.5f;
            for (int i = -radius; i <= radius; ++i) {
                // Edge pixels repeat beyond the edge: with 10 pixels and a step of 4, the centres
                // are 2, 6 and 10, the last clamped to 9.
                const Tint pixel = source.at(std::clamp(x * step + step / 2 + i, 0, source.width - 1), y);
                const float weight = weights[i + radius];
                r += pixel.r * weight;
                g += pixel.g * weight;
                b += pixel.b * weight;
                a += pixel.a * weight;
            }
            result.at(y, x) = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                               static_cast<std::uint8_t>(a)};
        }
    }
    return result;
}

}  // namespace

void Bitmap::makeGray() {
    for (Tint& pixel : pixels) pixel.r = pixel.g = pixel.b = brightness(pixel);
}

void Bitmap::makeMask() {
    // Opacity now varies with brightness, whatever the source was.
    isOpaque = false;
    for (Tint& pixel : pixels) pixel.r = pixel.g = pixel.b = pixel.a = brightness(pixel);
}

Bitmap Bitmap::blurred(int radius) const {
    const float sigma = std::max(radius / 2.0f, 0.5f);
    std::vector<float> weights;
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += weights.emplace_back(std::exp(-i * i / (2 * sigma * sigma)));
    for (float& weight : weights) weight /= sum;
    // A radius of 12 gives a step of 3, so 300 by 200 pixels become 100 by 67.
    const int step = std::max(radius / 4, 1);
    return blurAndTranspose(blurAndTranspose(*this, weights, step), weights, step);
}

}  // namespace tavorin

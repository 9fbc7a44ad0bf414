/*
 * Turns a leaf's colour, gradient and grey state into the tints and paint that its subclasses draw
 * with.
 */
#include "engine/display/leaf.h"

namespace tavorin {

Leaf::Leaf(Size size) : size_(size) {
    anchor_ = anchor::center;
}

void Leaf::setColor(Color color) {
    color_ = color;
    gradient_.reset();
}

void Leaf::setGradient(const Gradient& gradient) {
    gradient_ = std::make_unique<Gradient>(gradient);
}

Tint Leaf::tintOf(const Color& color, double opacity) const {
    return Tint::of(isGray_ ? Color::grey(color.luminance()).withAlpha(color.a) : color, opacity);
}

std::array<Tint, 4> Leaf::tintsOf(const Bounds& part, double opacity) const {
    if (!gradient_) {
        const Tint flat = tintOf(color_, opacity);
        return {flat, flat, flat, flat};
    }
    const Direction direction = gradient_->direction;
    const auto at = [&](double x, double y) {
        const bool isVertical = direction == Direction::down || direction == Direction::up;
        // The gradient spans the whole box, not the part: in a box 200 wide, a part from 50 to 100
        // gets 0.25 and 0.5 going right, 0.75 and 0.5 going left. The minimum of 1 avoids dividing
        // by zero.
        const double way = isVertical ? y / std::max(size_.height, 1.0) : x / std::max(size_.width, 1.0);
        const bool isReversed = direction == Direction::up || direction == Direction::left;
        return tintOf(gradient_->from.mixedWith(gradient_->to, isReversed ? 1 - way : way), opacity);
    };
    return {at(part.left, part.top), at(part.right, part.top), at(part.right, part.bottom), at(part.left, part.bottom)};
}

// Without a picture there is nothing to filter, and `tintOf` alone makes the fill grey.
Paint Leaf::paintOf(const Picture* picture) const {
    return {.picture = picture, .filter = isGray_ && picture ? Filter::gray : Filter::none, .blend = blend};
}

}  // namespace tavorin

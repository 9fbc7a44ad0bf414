/*
 * Shows a percentage as a bar whose horizontal scale follows the value, or as a ring whose two
 * halves have turning masks. Both clamp the value first. Setting it directly keeps it at 0.01 or
 * more, while the bar's transition may run down to 0.
 */
#include "ui/module/progress.h"

#include "engine/display/image.h"
#include "engine/draw/pictures.h"
#include "engine/loop/tween.h"

namespace tavorin::ui {
namespace {

constexpr double least = 0.01;

/// Also for the not-a-number of 0 out of 0.
double within(double value, double low) {
    // A comparison with NaN is false, so the test must keep this direction for NaN to end up as
    // the low bound.
    return value > low ? std::min(value, 100.0) : low;
}

}  // namespace

Progress::Progress(const ProgressOptions& options)
    : bar_(add(parseImage(options.path))), direction_(options.direction) {
    if (options.width > 0) bar_->setWidth(options.width);
    setValue(options.value);
    // Must follow the setting of the width, from which the offset is computed.
    Progress::setAnchor(anchor::center);
}

void Progress::setValue(double value) {
    value_ = within(value, least);
    bar_->xScale = value_ / 100;
}

void Progress::transitionToValue(double value, Milliseconds time, Action onComplete) {
    // The value is the target from the start, so getValue runs ahead of the moving bar.
    value_ = within(value, 0);
    tween::to(*bar_, {.xScale = value_ / 100, .time = time, .onComplete = std::move(onComplete)});
}

void Progress::setAnchor(Anchor anchor) {
    // The bar is anchored at its fixed end, and the offset makes up for it: with direction 0 and
    // an anchor.x of 0.5, a bar 200 wide starts at -100.
    bar_->x = (direction_ - anchor.x) * bar_->width();
    bar_->setAnchor({direction_, anchor.y});
}

Ref<Progress> newProgress(const ProgressOptions& options) {
    return make<Progress>(options);
}

CircleProgress::CircleProgress(std::string_view path) {
    const Picture& ring = pictures().get(path);
    // Floored so that both halves are equally wide: a width of 101 gives 50 each.
    const Size half(std::floor(ring.size.width / 2), ring.size.height);
    left_ = add(make<Image>(Frame::part(ring, Bounds::at({}, half))), {}, anchor::right);
    right_ = add(make<Image>(Frame::part(ring, Bounds::at({half.width, 0}, half))), {}, anchor::left);
    // Both masks turn about the ring's centre.
    left_->setMask(kitMask).xScale = -1;
    right_->setMask(kitMask).xScale = -1;
}

void CircleProgress::setValue(double value) {
    value_ = within(value, least);
    // The left mask turns through the first 180 degrees and the right one through the rest. At 25
    // they stand at 90 and 180, at 75 at 180 and 270.
    const double angle = value_ * 3.6;
    left_->mask()->rotation = std::min(angle, 180.0);
    right_->mask()->rotation = std::max(angle, 180.0);
}

Ref<CircleProgress> newCircleProgress(std::string_view path, double value) {
    auto ring = make<CircleProgress>(path);
    ring->setValue(value);
    return ring;
}

}  // namespace tavorin::ui

/*
 * Uncovers a picture by sliding a mask across it. The mask's x is the only record of the value, so
 * copies of a handle drive the same bar and agree.
 */
#include "gamelib/gUI/maskedBar.h"

#include "engine/loop/tween.h"
#include "ui/imageSource.h"

namespace tavorin::gUI {

MaskedBar::MaskedBar(Ref<Node> image) : image_(std::move(image)) {
    image_->setMask(ui::kitMask);
}

double MaskedBar::value() const {
    return isUsable() ? (image_->mask()->x - leftEdge()) * 100 / image_->width() : 0;
}

void MaskedBar::setValue(double value) const {
    // Written so that 0 out of 0 gives an empty bar.
    const double shown = value > 0 ? std::min(value, 100.0) : 0;
    // With width 200 and anchor 0.5 the left edge is -100, and a value of 25 puts the mask at -50.
    if (isUsable()) image_->mask()->x = leftEdge() + image_->width() * shown / 100;
}

void MaskedBar::transitionToValue(double target, Milliseconds time, Action onComplete) const {
    // With nothing to move, the completion still runs, so what waits for it goes on.
    if (!isUsable()) return onComplete();
    const auto follow = [bar = *this, start = value(), end = std::clamp(target, 0.0, 100.0)](double share) {
        bar.setValue(start + (end - start) * share);
    };
    tween::cancel(*image_);
    tween::to(*image_, {.time = time, .onUpdate = {*image_, follow}, .onComplete = std::move(onComplete)});
}

void MaskedBar::jumpToValue(double value) const {
    if (!isUsable()) return;
    tween::cancel(*image_);
    setValue(value);
}

MaskedBar pakProgress(Ref<Node> image, double value) {
    const MaskedBar bar(std::move(image));
    bar.setValue(value);
    return bar;
}

}  // namespace tavorin::gUI

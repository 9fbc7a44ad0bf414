#include "gamelib/gUI/maskedBar.h"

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
    if (isUsable()) image_->mask()->x = leftEdge() + image_->width() * shown / 100;
}

MaskedBar pakProgress(Ref<Node> image, double value) {
    const MaskedBar bar(std::move(image));
    bar.setValue(value);
    return bar;
}

}  // namespace tavorin::gUI

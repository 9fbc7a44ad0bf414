/*
 * Stretches one child from its left edge as the bar's fill. Value and maximum setters all end in
 * setProgressValue, so raising the maximum shrinks the fill at once.
 */
#include "gamelib/downloadProgress.h"

#include <algorithm>

#include "engine/display/shapes.h"

namespace tavorin {
namespace {

constexpr Size barSize{screen::width, 10};
constexpr double leastShown = 0.01;

}  // namespace

DownloadProgress::DownloadProgress() {
    const Ref<Shape> track = add(newRect(barSize, Color::of(0xceeefe)));
    track->setStroke(Color::grey(0), 5);
    track->alpha = 0.9;
    fill_ = add(newRect(barSize, Color::of(0x0fd700)), {-barSize.width / 2, 0}, anchor::left);
    fill_->name = "fill";
    setCurProgress(0);
}

void DownloadProgress::setProgressValue(double value) {
    // With a maximum of 100, 25 gives 0.25 and 150 gives 1; a maximum of 0 gives 0 without
    // dividing.
    fill_->xScale = maxProgress_ > 0 ? std::min(std::max(value, leastShown), maxProgress_) / maxProgress_ : 0;
}

void DownloadProgress::setCurProgress(double value) {
    curProgress_ = value;
    setProgressValue(value);
}

void DownloadProgress::setMaxProgress(double maximum) {
    maxProgress_ = maximum;
    setProgressValue(curProgress_);
}

}  // namespace tavorin

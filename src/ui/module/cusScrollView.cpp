/*
 * Moves the content with the finger and, after a quick release, lets it glide on while each axis
 * slows down by itself.
 */
#include "ui/module/cusScrollView.h"

namespace tavorin::ui {
namespace {

constexpr Milliseconds flingWindow = 50ms;
constexpr double flingDistance = 10;
constexpr double decayPerFrame = 0.972;
constexpr double restingSpeed = 0.5;

/// This frame's way along one axis; slows the axis down afterwards.
double takeStep(double& speed) {
    // Returns the old speed and stores the reduced one: 10 moves 10 now and 9.72 next frame. At
    // 0.5 or less the axis rests.
    return std::abs(speed) > restingSpeed ? std::exchange(speed, speed * decayPerFrame) : 0;
}

}  // namespace

CusScrollView::CusScrollView(const ScrollOptions& options) : ScrollArea(options) {}

Size CusScrollView::contentSize() const {
    const Size measured = ScrollArea::contentSize();
    return {std::max(measured.width, padding().left + padding().right + width()),
            std::max(measured.height, padding().top + padding().bottom + height())};
}

void CusScrollView::drag(Point position, const Touch&) {
    setViewPosition(position);
    moveTime_ = deviceClock().uptime();
}

void CusScrollView::letGo(const Touch& touch) {
    const Milliseconds now = deviceClock().uptime();
    // A finger that rested for 50 ms before lifting, or hardly moved, starts no fling.
    if (!moveTime_ || now - *moveTime_ >= flingWindow || !touch.hasMoved(flingDistance)) return;
    // Counts at least one frame, which keeps the division finite. A drag of 300 over 10 frames
    // starts at 30 a frame.
    const double frames = std::max((now - dragStart_) / frameTime, 1.0);
    startMotion({*this, [this, speed = (touch.at - touch.start) * (1 / frames)]() mutable {
                     const Point step(takeStep(speed.x), takeStep(speed.y));
                     if (!setViewPosition(getContentPosition() + step)) stopFling();
                 }});
}

Ref<CusScrollView> newCusScrollView(const ScrollOptions& options) {
    return make<CusScrollView>(options);
}

}  // namespace tavorin::ui

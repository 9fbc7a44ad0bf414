#include "engine/widgets/scrollView.h"

#include <cmath>

namespace tavorin {
namespace {

constexpr double overScrollShare = 0.4;
constexpr double pullDistance = 20;
constexpr double fastestSpeed = 6;
constexpr double restingSpeed = 0.02;
constexpr Milliseconds fingerRest = 80ms;

// What is left after one millisecond.
constexpr double friction = 0.997;
constexpr double frictionPastEnd = 0.96;
constexpr double spring = 0.987;

}  // namespace

void ScrollView::drag(Point position, const Touch& touch) {
    const Milliseconds now = deviceClock().uptime();
    if (lastMove_ <= dragStart_) velocity_ = {};
    if (now > lastMove_) {
        if (lastMove_ > dragStart_) {
            const Point latest = (touch.at - lastFinger_) * (1.0 / static_cast<double>((now - lastMove_).count()));
            velocity_ = velocity_ * 0.4 + latest * 0.6;
        }
        lastFinger_ = touch.at;
        lastMove_ = now;
    }
    const Point inside = withinRange(position);
    const Point beyond = (position - inside) * overScrollShare;
    place(inside + Point(scrollsHorizontally() ? beyond.x : 0, scrollsVertically() ? beyond.y : 0));
}

void ScrollView::letGo(const Touch&) {
    const Milliseconds now = deviceClock().uptime();
    const bool isFlick = lastMove_ > dragStart_ && now - lastMove_ <= fingerRest;
    const auto limited = [&](double speed, bool scrolls) {
        return isFlick && scrolls ? std::clamp(speed, -fastestSpeed, fastestSpeed) : 0;
    };
    velocity_ = {limited(velocity_.x, scrollsHorizontally()), limited(velocity_.y, scrollsVertically())};
    lastMove_ = now;
    startMotion({*this, [this] { coast(); }});

    const Point beyond = getContentPosition() - withinRange(getContentPosition());
    if (beyond.x + beyond.y > pullDistance) onPullAtStart();
    if (beyond.x + beyond.y < -pullDistance) onPullAtEnd();
}

void ScrollView::coast() {
    const Milliseconds now = deviceClock().uptime();
    const auto elapsed = static_cast<double>(std::min(now - std::exchange(lastMove_, now), 50ms).count());
    const Point ahead = getContentPosition() + velocity_ * elapsed;
    const Point inside = withinRange(ahead);
    const Point beyond = (ahead - inside) * std::pow(spring, elapsed);
    velocity_ = velocity_ * std::pow(beyond == Point() ? friction : frictionPastEnd, elapsed);

    const bool isAtRest = std::hypot(velocity_.x, velocity_.y) < restingSpeed && std::hypot(beyond.x, beyond.y) < 0.5;
    if (isAtRest) stopFling();
    place(isAtRest ? inside : inside + beyond);
}

Ref<ScrollView> newScrollView(const ScrollOptions& options) {
    return make<ScrollView>(options);
}

}  // namespace tavorin

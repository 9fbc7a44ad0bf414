/*
 * Animates a gain of resources: icons appear around a card, fly to the resource's counter, and the
 * numbers there run up. `flyIn` starts it all and `launchIcon` moves a single icon, whose arrival
 * leads on to `countUp`. `shown_` keeps the numbers on display, apart from those the player holds,
 * so that the count has a value to start from. The gain must be credited to the player before the
 * first icon lands, because `countUp` reads its goal from the user model.
 */
#include "scene/home/producing/counters.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/awardEffect.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::producing {
namespace {

constexpr int iconCount = 24;
// `flyIn` and `launchIcon` both reckon with this time, which keeps the floating gain in step with
// the icons.
constexpr Milliseconds fadeTime = 500ms;
constexpr Milliseconds flightTime = 500ms;

double held(PlayerValue resource) {
    return static_cast<double>(userModel().getCurNumber(AwardTuple::of(resource, 0)));
}

}  // namespace

Counters::Counters(Ref<Group> gResource) : gResource_(std::move(gResource)) {
    for (const PlayerValue resource : {PlayerValue::money, PlayerValue::food, PlayerValue::soldier})
        show(resource, held(resource));
}

Ref<Group> Counters::counterOf(PlayerValue resource) const {
    // Anything other than money and food falls to the soldiers' counter.
    return gResource_->f(resource == PlayerValue::money ? "money" : resource == PlayerValue::food ? "food" : "soldier");
}

void Counters::show(PlayerValue resource, double value) {
    // The running count passes through fractions, so they are cut off: 12.7 shows as 12.
    shown_[resource] = std::floor(value);
    counterOf(resource)->f<Text>("txtValue")->setText(numlib::Y(shown_[resource]));
}

void Counters::flyIn(PlayerValue resource, Amount amount, double cardY) {
    gMusic().playEffect("get");
    const Action countOnce{*this, [this, isFirst = true]() mutable {
                               if (std::exchange(isFirst, false)) countUp();
                           }};
    Milliseconds longestDelay{};
    for (int icon = 0; icon < iconCount; ++icon) {
        const Milliseconds delay(rng().upTo(500));
        longestDelay = std::max(longestDelay, delay);
        launchIcon(resource, {rng().between(100, 650), cardY + rng().between(-50, 50)}, delay, countOnce);
    }
    // This is when the last icon takes off: with a longest delay of 430ms the gain appears after
    // 930ms.
    after(fadeTime + longestDelay, {*this, [=, this] { showGain(resource, amount); }});
}

void Counters::launchIcon(PlayerValue resource, Point from, Milliseconds delay, Action onArrival) {
    const Point goal = counterOf(resource)->f<Node>("imgIcon")->contentBounds().centre();
    const auto icon = add(newImage(fmt::format("assets/image/res/{}.png", static_cast<int>(resource)), {56, 56}), from);
    const Action arrive{*icon, [icon, onArrival] {
                            icon->remove();
                            onArrival();
                        }};
    tween::from(*icon, {.alpha = 0, .time = fadeTime, .delay = delay});
    // The two axes ease differently, which bends the path: the icon moves sideways fast at first
    // and gathers vertical speed towards the end. With a delay of 200ms it fades in from 200 to
    // 700 and flies from 700 to 1200. Only the vertical tween carries `arrive`, so an icon lands
    // once.
    tween::to(*icon, {.x = goal.x, .time = flightTime, .delay = delay + fadeTime, .ease = easing::outCubic});
    tween::to(
        *icon,
        {.y = goal.y, .time = flightTime, .delay = delay + fadeTime, .ease = easing::inQuad, .onComplete = arrive});
}

void Counters::showGain(PlayerValue resource, Amount amount) {
    const auto gain =
        add(gUI::createAwardEffect(AwardTuple::of(resource, amount)), counterOf(resource)->contentBounds().centre());
    tween::to(*gain, {.y = gain->y - 100, .time = 1000ms, .onComplete = {*gain, [gain] { gain->remove(); }}});
    // Fades during the second half of the rise; the longer tween above does the removing.
    tween::to(*gain, {.alpha = 0, .time = 500ms, .delay = 500ms});
}

void Counters::countUp() {
    // Runs over all the counters, so one whose amount has not changed just counts from its value
    // to the same value.
    for (const auto& [resource, shown] : shown_) {
        animations::changeValue(*this,
                                {.fromValue = shown,
                                 .toValue = held(resource),
                                 .onChange = {*this, [this, which = resource](double value) { show(which, value); }}});
    }
}

}  // namespace tavorin::producing

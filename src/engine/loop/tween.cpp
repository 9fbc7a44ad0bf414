/*
 * Moves properties of nodes towards goals as time passes. One table of properties serves both the
 * frame-by-frame movement and `from`. Handles and the list in `Tweens` share a state, whose
 * `isOver` flag ends the tween at once, while `run` removes it from the list later. A chain is no
 * object of its own: each step's completion starts the next.
 */
#include "engine/loop/tween.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/weak.h"
#include "engine/loop/timers.h"

namespace tavorin {
namespace {

// Ties an optional goal in the options to the way of reading and writing it on a node. A tween
// leaves alone whatever has no goal.
struct Property {
    std::optional<double> TweenOptions::*goal;
    double (*get)(const Node&);
    void (*set)(Node&, double);
};

template <double Node::*field>
constexpr Property fieldProperty(std::optional<double> TweenOptions::*goal) {
    return {goal, [](const Node& node) { return node.*field; }, [](Node& node, double value) { node.*field = value; }};
}

// `State::origins` is indexed like this table. `scale` is missing because `spreadScale` turns it
// into the two others first.
constexpr std::array properties{
    fieldProperty<&Node::x>(&TweenOptions::x),
    fieldProperty<&Node::y>(&TweenOptions::y),
    fieldProperty<&Node::xScale>(&TweenOptions::xScale),
    fieldProperty<&Node::yScale>(&TweenOptions::yScale),
    fieldProperty<&Node::rotation>(&TweenOptions::rotation),
    fieldProperty<&Node::alpha>(&TweenOptions::alpha),
    Property{&TweenOptions::width, [](const Node& node) { return node.width(); },
             [](Node& node, double value) { node.setWidth(value); }},
    Property{&TweenOptions::height, [](const Node& node) { return node.height(); },
             [](Node& node, double value) { node.setHeight(value); }},
};

// Clears `scale` as it spreads it. `from` calls this before `add` does so again, and a `scale`
// left in place would then overwrite the goals that `from` has swapped.
void spreadScale(TweenOptions& options) {
    if (options.scale) options.xScale = options.yScale = std::exchange(options.scale, std::nullopt);
}

// Starts step `index` with `times` laps left, this one included. Two steps run twice go 0, 1, then
// wrap to 0 with one lap left, 1, and end. The endless 0 stays 0 through the `max`.
void runChain(Weak<Node> target, std::shared_ptr<const std::vector<TweenOptions>> steps, std::size_t index, int times) {
    if (index == steps->size()) {
        // An endless chain of a removed object would go on for nothing.
        if (times == 1 || steps->empty() || (times == endless && !target)) return;
        index = 0;
        times = std::max(times - 1, 0);
    }
    // A copy, since later laps need the shared step with its own completion.
    TweenOptions step = (*steps)[index];
    // Owned by the tweens, not the target: the steps' completions run even when the target is removed on the way.
    step.onComplete = {Tweens::instance(), [target, steps, index, times] {
                           // Started first, so that the step's own completion can cancel the chain.
                           runChain(target, steps, index + 1, times);
                           (*steps)[index].onComplete();
                       }};
    Tweens::instance().add(target, std::move(step));
}

}  // namespace

struct Tween::State {
    void advance(Milliseconds now);

    Weak<Node> target;
    TweenOptions options;
    Milliseconds start;
    // Empty until the first advance after the delay, so that movement starts from the values held
    // then.
    std::optional<std::array<double, properties.size()>> origins;
    std::optional<Milliseconds> pausedAt;
    bool isOver = false;

    /// Its target is gone and nobody waits for its end.
    bool isSilent() const;
};

// With a start of 1000 and a time of 500, an advance at 1250 eases 0.5. A time of zero has arrived
// at once and never reaches the division.
void Tween::State::advance(Milliseconds now) {
    const bool hasArrived = now - start >= options.time;
    isOver = hasArrived;
    // A removed target is no longer moved; the completion still comes when it is due.
    if (const Ref<Node> node = target.get()) {
        if (!origins) {
            origins.emplace();
            for (std::size_t i = 0; i < properties.size(); ++i) {
                if (options.*properties[i].goal) (*origins)[i] = properties[i].get(*node);
            }
        }
        // Arrival uses exactly 1, whatever the curve returns, so the goal is met without rounding.
        // The factor 1.0 keeps the ratio from being divided in whole numbers.
        const double way = hasArrived ? 1 : options.ease((now - start) / (options.time * 1.0));
        for (std::size_t i = 0; i < properties.size(); ++i) {
            const auto& goal = options.*properties[i].goal;
            if (goal) properties[i].set(*node, std::lerp((*origins)[i], *goal, way));
        }
        options.onUpdate(way);
    }
    // The options are moved out first: the callbacks live until the completion returns, and the
    // finished state holds on to none of them.
    if (hasArrived) std::exchange(options, {}).onComplete();
}

bool Tween::State::isSilent() const {
    return !target && !options.onComplete;
}

// Does nothing for a tween that is already over, so `onCancel` runs once at most. The completion
// is dropped without running, which is also what ends a chain.
void Tween::cancel() {
    if (!state_ || std::exchange(state_->isOver, true)) return;
    std::exchange(state_->options, {}).onCancel();
}

void Tween::pause() {
    if (state_ && !state_->pausedAt) state_->pausedAt = deviceClock().uptime();
}

// Shifts the start by the pause, so the share already covered stays the same: start 1000, paused
// at 1200 and resumed at 1700 gives start 1500, with 200 ms still behind it.
void Tween::resume() {
    if (!state_ || !state_->pausedAt) return;
    state_->start += deviceClock().uptime() - *state_->pausedAt;
    state_->pausedAt.reset();
}

bool Tween::isActive() const {
    return state_ && !state_->isOver;
}

Tween Tweens::add(Weak<Node> target, TweenOptions options) {
    spreadScale(options);
    const Milliseconds start = deviceClock().uptime() + options.delay;
    Tween tween;
    tween.state_ = std::make_shared<Tween::State>(Tween::State{target, std::move(options), start});
    return tweens_.emplace_back(std::move(tween));
}

void Tweens::run() {
    const Milliseconds now = deviceClock().uptime();
    // By index: completions append, and what they start waits for the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        // A copy of the handle, as a callback that adds a tween may move the list's elements and
        // must not pull the state away.
        Tween tween = tweens_[i];
        Tween::State& state = *tween.state_;
        if (state.isOver) continue;
        if (state.isSilent()) {
            state.isOver = true;
        } else if (!state.pausedAt && now >= state.start) {
            guarded([&] { state.advance(now); });
        }
    }
    std::erase_if(tweens_, [](const Tween& tween) { return tween.state_->isOver; });
}

// A moving tween gives its start, which lies in the past once it runs, so there is work every
// frame. A silent one gives 0, paused or not, so that the next `run` clears it away.
std::optional<Milliseconds> Tweens::nextDue() const {
    std::optional<Milliseconds> next;
    for (const Tween& tween : tweens_) {
        const Tween::State& state = *tween.state_;
        if (state.isOver || (state.pausedAt && !state.isSilent())) continue;
        // Without its target, a tween only has its completion left to run.
        const Milliseconds due = state.isSilent() ? 0ms : state.target ? state.start : state.start + state.options.time;
        next = std::min(next.value_or(due), due);
    }
    return next;
}

// Gives copies of the handles, so callers can go through them while callbacks such as `onCancel`
// change the list.
std::vector<Tween> Tweens::of(const Node& target) const {
    std::vector<Tween> found;
    std::ranges::copy_if(tweens_, std::back_inserter(found),
                         [&](const Tween& tween) { return tween.state_->target.get() == &target; });
    return found;
}

std::vector<Tween> Tweens::tagged(std::string_view tag) const {
    std::vector<Tween> found;
    std::ranges::copy_if(tweens_, std::back_inserter(found),
                         [&](const Tween& tween) { return tween.state_->options.tag == tag; });
    return found;
}

namespace tween {

Tween to(Node& target, TweenOptions options) {
    return Tweens::instance().add(target, std::move(options));
}

// Swaps each goal with the present value: a node at x = 100 given x = 20 stands at 20 at once,
// even before a delay, and moves back to 100.
Tween from(Node& target, TweenOptions options) {
    spreadScale(options);
    for (const Property& property : properties) {
        if (auto& goal = options.*property.goal) property.set(target, std::exchange(*goal, property.get(target)));
    }
    return to(target, std::move(options));
}

// No handle comes back, since each step is a new tween: the running one is reached through its
// target or tag.
void chain(Node& target, std::vector<TweenOptions> steps, int times) {
    runChain(Weak<Node>(target), std::make_shared<const std::vector<TweenOptions>>(std::move(steps)), 0, times);
}

void cancel(const Node& target) {
    for (Tween& tween : Tweens::instance().of(target)) tween.cancel();
}

void cancel(std::string_view tag) {
    for (Tween& tween : Tweens::instance().tagged(tag)) tween.cancel();
}

void pause(const Node& target) {
    for (Tween& tween : Tweens::instance().of(target)) tween.pause();
}

void resume(const Node& target) {
    for (Tween& tween : Tweens::instance().of(target)) tween.resume();
}

}  // namespace tween
}  // namespace tavorin

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/time.h"
#include "engine/core/weak.h"
#include "engine/display/node.h"
#include "engine/loop/easing.h"

namespace tavorin {

/// What a tween changes, and how. Fields are named in this order.
struct TweenOptions {
    std::optional<double> x, y, xScale, yScale, scale, rotation, alpha, width, height;
    Milliseconds time = 500ms;
    Milliseconds delay = 0ms;
    Easing ease = easing::linear;
    std::string tag;
    /// Each frame, with the eased fraction of the way: animates anything that is not a field above.
    Callback<void(double)> onUpdate;
    Action onComplete;
    /// When it is cancelled. Removing the target cancels nothing: the completion still runs when it is due.
    Action onCancel;
};

/// A handle to a running tween. Dropping it cancels nothing. A tween outlives its target: it stops moving a removed
/// object, and its completion, an owned callback, runs in time unless its owner has ended.
class Tween {
public:
    Tween() = default;

    void cancel();
    void pause();
    void resume();
    bool isActive() const;

private:
    friend class Tweens;
    struct State;

    std::shared_ptr<State> state_;
};

namespace tween {

/// `tween::to(*lantern, {.y = 200, .alpha = 0, .time = 300ms})`. Starts from the values held when the delay is over.
Tween to(Node& target, TweenOptions options);
/// Jumps to the given values at once, and returns to the present ones.
Tween from(Node& target, TweenOptions options);
/// Runs the steps one after another, `times` times over or `endless` (0). Cancelling the running step ends the chain.
void chain(Node& target, std::vector<TweenOptions> steps, int times = 1);

void cancel(const Node& target);
void cancel(std::string_view tag);
void pause(const Node& target);
void resume(const Node& target);

}  // namespace tween

class Tweens : public Module<Tweens> {
public:
    Tween add(Weak<Node> target, TweenOptions options);
    void run();
    /// The uptime at which `run` next has work.
    std::optional<Milliseconds> nextDue() const;

    std::vector<Tween> of(const Node& target) const;
    std::vector<Tween> tagged(std::string_view tag) const;

private:
    std::vector<Tween> tweens_;
};

}  // namespace tavorin

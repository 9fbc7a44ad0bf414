#include "gamelib/taps.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/input/press.h"
#include "gamelib/gNet.h"

namespace tavorin::gFunc {
namespace {

constexpr Milliseconds actionDelay = 10ms;
/// How far a finger may stray and still tap.
constexpr double tapSlop = 10;

void runBatch(Node& group, const BatchOptions& options, int next) {
    for (int done = 0; done < options.doTimes; ++done, ++next) {
        if (!group.isAlive()) return;
        if (next > options.totalTimes) return options.onComplete();
        options.delayFunc(next);
    }
    after(options.time, {group, [&group, options, next] { runBatch(group, options, next); }});
}

/// None where no request layer runs, as under a widget alone.
std::uint64_t queuedCount() {
    return Net::exists() ? gNet().queuedCount() : 0;
}

/// The name of a layer that keeps taps, by which a tap made again finds one that has come over its control since: that
/// one keeps it in turn, as a claim's stamp does whose request was under way.
constexpr std::string_view keepingLayer = "keptTapLayer";

}  // namespace

void setTap(Node& object, Action action, TapOptions options) {
    if (object.listensToTouches()) return;
    const double normal = object.xScale;
    const double pressed = options.pressedScale.value_or(normal - 0.2);
    const auto pending = std::make_shared<Timer>();
    const Action act{object, [action = std::move(action)] { action(); }};
    // Between a release and its action the target is out of play: touches pass to what lies beneath.
    const auto isEnabled = [isEnabled = options.isEnabled, pending] {
        return !pending->isActive() && (!isEnabled || isEnabled());
    };
    trackPress(object,
               {.isEnabled = {object, isEnabled},
                .onHover = {object, [=, &object](bool isInside) { object.setScale(isInside ? pressed : normal); }},
                .onEnd = {object, [=, &object] { object.setScale(normal); }},
                .onRelease = {object, [=] { *pending = after(actionDelay, act); }}});
}

void touchRelease(Node& object, Action action) {
    const Action act{object, [action = std::move(action)] { action(); }};
    object.onTap({object, [act] { after(actionDelay, act); }});
}

bool Purchase::isFree() const {
    if (!hold_->hasRun) return true;
    const bool hasSent = hold_->queuedAfter != hold_->queuedBefore;
    return deviceClock().uptime() >= hold_->madeAt + doubleTapInterval &&
           (!hasSent || gNet().endedCount() >= hold_->queuedAfter);
}

void Purchase::run(const Action& action) const {
    *hold_ = {.madeAt = deviceClock().uptime(), .queuedBefore = queuedCount(), .hasRun = true};
    action();
    hold_->queuedAfter = queuedCount();
}

Action oneAtATime(Node& owner, Action action, Purchase purchase) {
    return {owner, [purchase = std::move(purchase), action = std::move(action)] {
                if (purchase.isFree()) purchase.run(action);
            }};
}

void KeptTap::keepFrom(Node& layer) {
    layer.name = keepingLayer;
    layer.onTouch({layer, [kept = kept_, &layer](const Touch& touch) {
                       if (touch.phase != TouchPhase::ended || touch.hasMoved(tapSlop)) return true;
                       // The control is what would have had the tap but for the layer: the first beneath it.
                       Kept tap{.at = touch.at};
                       bool isBeneath = false;
                       for (const Ref<Node>& node : stage().touchablesAt(touch.at)) {
                           isBeneath = isBeneath || node.get() == &layer;
                           if (!isBeneath || layer.isWithin(*node)) {
                               tap.over.emplace_back(*node);
                           } else {
                               tap.control = *node;
                               break;
                           }
                       }
                       *kept = tap.control ? std::optional(std::move(tap)) : std::nullopt;
                       return true;
                   }});
}

void KeptTap::makeAgain() const {
    const std::optional<Kept> kept = std::exchange(*kept_, std::nullopt);
    Node* control = kept ? kept->control.get() : nullptr;
    if (!control) return;
    const auto wasOver = [&kept](const Ref<Node>& node) {
        return std::ranges::any_of(kept->over, [&node](const Weak<Node>& over) { return over.get() == node.get(); });
    };
    for (const Ref<Node>& node : stage().touchablesAt(kept->at)) {
        if (node.get() == control) {
            // Straight to the control, which takes it only if it is still pressable there.
            stage().handOver(*control, {TouchPhase::began, kept->at, kept->at});
            stage().touch(TouchPhase::ended, kept->at);
            return;
        }
        if (wasOver(node)) continue;
        if (node->name == keepingLayer) {
            stage().touch(TouchPhase::began, kept->at);
            stage().touch(TouchPhase::ended, kept->at);
        }
        return;
    }
}

void delayToFunc(Node& group, BatchOptions options) {
    options.doTimes = std::max(options.doTimes, 1);
    runBatch(group, options, 1);
}

void scrollToItem(ScrollArea& view, const Node& item, ScrollToItemOptions options) {
    const Padding margins = options.isWithinMargins ? view.padding() : Padding{};
    const double room = view.height() - margins.top - margins.bottom - item.height();
    double target = room - item.y;
    const double contentHeight = view.contentSize().height;
    if (options.isToDown && std::abs(target) + view.height() > contentHeight) target = view.height() - contentHeight;
    if (options.isToTop) target -= room;
    // Never past the end, when so asked; and a content shorter than its view has no end to go to.
    if (options.isToDown) target = std::max(target, view.range().top);
    if (target > 0 || contentHeight <= view.height()) target = view.getContentPosition().y;

    const ScrollTarget move{
        .y = target, .time = options.isNoScroll ? 0ms : options.time, .onComplete = options.onComplete};
    const Milliseconds delay = options.isNoScroll ? 20ms : options.delay;
    if (delay == 0ms) return view.scrollToPosition(move);
    after(delay, {view, [&view, move] { view.scrollToPosition(move); }});
}

}  // namespace tavorin::gFunc

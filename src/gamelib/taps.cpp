#include "gamelib/taps.h"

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

void releaseWhenIdle(Node& owner, const std::shared_ptr<bool>& isHeld) {
    if (gNet().isIdle()) return void(*isHeld = false);
    after(16ms, {owner, [&owner, isHeld] { releaseWhenIdle(owner, isHeld); }});
}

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

Action oneAtATime(Node& owner, Action action) {
    const auto isHeld = std::make_shared<bool>(false);
    return {owner, [&owner, isHeld, action = std::move(action)] {
                if (*isHeld) return;
                *isHeld = true;
                action();
                after(doubleTapInterval, {owner, [&owner, isHeld] { releaseWhenIdle(owner, isHeld); }});
            }};
}

void KeptTap::keepFrom(Node& layer) {
    layer.onTouch({layer, [at = at_](const Touch& touch) {
                       if (touch.phase == TouchPhase::ended && !touch.hasMoved(tapSlop)) *at = touch.at;
                       return true;
                   }});
}

void KeptTap::makeAgain() const {
    const std::optional<Point> at = std::exchange(*at_, std::nullopt);
    if (!at) return;
    stage().touch(TouchPhase::began, *at);
    stage().touch(TouchPhase::ended, *at);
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

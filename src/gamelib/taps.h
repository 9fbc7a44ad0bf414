#pragma once

#include <memory>
#include <optional>

#include "engine/widgets/scrollArea.h"

namespace tavorin::gFunc {

struct TapOptions {
    /// By default 0.2 below the normal scale.
    std::optional<double> pressedScale;
    /// While it gives false, touches pass to what lies beneath.
    Callback<bool()> isEnabled;
};

/// Makes the object shrink under the finger, and runs the action 10 ms after a release inside. An object that already
/// listens to touches is left as it is.
void setTap(Node& object, Action action = {}, TapOptions options = {});
/// The same without the shrinking.
void touchRelease(Node& object, Action action = {});

/// How long after a tap a second one counts as part of a double tap.
inline constexpr Milliseconds doubleTapInterval = 400ms;

/// For whatever buys or exchanges: the action runs at a first call, and further calls do nothing until the requests
/// under way have ended and a double tap's interval has passed, so that a double tap buys once. Ends with `owner`.
Action oneAtATime(Node& owner, Action action);

/// The last tap on a layer that holds the screen for a moment, such as the one over a request or a claim's stamp, made
/// again where it was once the layer has gone: a close tapped while a claim goes through still closes.
class KeptTap {
public:
    /// The layer keeps touches from what lies beneath, as before.
    void keepFrom(Node& layer);
    void makeAgain() const;

private:
    std::shared_ptr<std::optional<Point>> at_ = std::make_shared<std::optional<Point>>();
};

struct BatchOptions {
    int totalTimes;
    int doTimes = 1;
    Milliseconds time = 1ms;
    /// With the running count, from 1.
    Callback<void(int)> delayFunc;
    Action onComplete;
};

/// Spreads work over frames, `doTimes` calls to a batch and the first batch at once, for as long as `group` lives.
void delayToFunc(Node& group, BatchOptions options);

struct ScrollToItemOptions {
    /// Puts the item at the top edge instead of the bottom one.
    bool isToTop = false;
    /// Never goes past the end of the content.
    bool isToDown = false;
    /// Jumps, 20 ms later, instead of gliding.
    bool isNoScroll = false;
    /// Keeps the item inside the view's top and bottom margins, rather than at its very edge.
    bool isWithinMargins = false;
    Milliseconds delay = 0ms;
    Milliseconds time = 500ms;
    Action onComplete;
};

/// Brings an item of the content, anchored at its top, into sight; one on the first screen leaves the view alone.
void scrollToItem(ScrollArea& view, const Node& item, ScrollToItemOptions options = {});

}  // namespace tavorin::gFunc

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/weak.h"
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

/// What a purchase or an exchange holds between taps. Copies share it, so keep one for each thing bought where it
/// outlives the controls that show it: a row drawn anew after a purchase then holds as the old one did.
class Purchase {
public:
    /// Whether a tap now may buy: the requests of the last purchase have ended and a double tap's interval has passed.
    bool isFree() const;
    /// Runs the purchase and holds it from now.
    void run(const Action& action) const;

private:
    struct Hold {
        Milliseconds madeAt{};
        /// The queued requests before and after the last purchase ran; those in between were its own.
        std::uint64_t queuedBefore = 0;
        std::uint64_t queuedAfter = 0;
        bool hasRun = false;
    };

    std::shared_ptr<Hold> hold_ = std::make_shared<Hold>();
};

/// For whatever buys or exchanges: the action runs at a first call, and further calls do nothing until the requests
/// that it sent have ended and a double tap's interval has passed, so that a double tap buys once. Ends with `owner`.
Action oneAtATime(Node& owner, Action action, Purchase purchase = {});

/// The last tap on a layer that holds the screen for a moment, such as the one over a request or a claim's stamp, made
/// again once the layer has gone: a close tapped while a claim goes through still closes. It is made only on the
/// control that lay under it, and only while that control is still there and nothing has come over it since, such as
/// the dialog of a failed request or the card of a result.
class KeptTap {
public:
    /// The layer keeps touches from what lies beneath, as before.
    void keepFrom(Node& layer);
    void makeAgain() const;

private:
    struct Kept {
        Point at;
        Weak<Node> control;
        /// What lay over the control then, the layer included.
        std::vector<Weak<Node>> over;
    };

    std::shared_ptr<std::optional<Kept>> kept_ = std::make_shared<std::optional<Kept>>();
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

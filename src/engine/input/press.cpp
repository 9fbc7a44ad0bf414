/*
 * Turns the touches of a node into the callbacks of a press. The area, taken when the finger comes
 * down, stays set until the press ends, so its presence also tells whether later events have a
 * press to follow.
 */
#include "engine/input/press.h"

#include "engine/display/stage.h"
#include "engine/widgets/scrollArea.h"

namespace tavorin {
namespace {

class Press {
public:
    Press(Node& node, PressOptions options) : node_(node), options_(std::move(options)) {}

    bool operator()(const Touch& touch) {
        if (touch.phase == TouchPhase::began) return begin(touch);
        // Without an area, as after a touch claimed while disabled, the rest of the touch is still
        // claimed but calls nothing back.
        if (area_) follow(touch);
        return true;
    }

private:
    bool begin(const Touch& touch) {
        area_.reset();
        const bool isEnabled = !options_.isEnabled || options_.isEnabled();
        if (!isEnabled && options_.whileDisabled == PressOptions::WhileDisabled::passesBeneath) return false;
        const Bounds area = options_.area ? options_.area() : node_.contentBounds();
        if (!area.contains(touch.at)) return false;
        if (!isEnabled) return true;
        area_ = area;
        if (ScrollArea* view = scrollArea()) view->stopFling();
        options_.onHover(true);
        options_.onPress();
        return true;
    }

    void follow(const Touch& touch) {
        // A cancelled touch counts as outside wherever the finger is, so it never releases.
        const bool isInside = touch.phase != TouchPhase::cancelled && area_->contains(touch.at);
        options_.onHover(isInside);
        if (touch.isOver()) {
            area_.reset();
            options_.onEnd();
            if (isInside) options_.onRelease();
        } else if (touch.hasMoved(options_.handOverDistance)) {
            if (ScrollArea* view = scrollArea()) stage().handOver(*view, touch);
        }
    }

    ScrollArea* scrollArea() const { return options_.scrollsWith ? options_.scrollsWith() : ScrollArea::around(node_); }

    Node& node_;
    PressOptions options_;
    std::optional<Bounds> area_;  // Held while the finger is down.
};

}  // namespace

void trackPress(Node& node, PressOptions options) {
    node.onTouch({node, Press(node, std::move(options))});
}

}  // namespace tavorin

/*
 * Finds what lies under the finger or the wheel, passes touches on, and frees removed objects. The
 * first object to accept the start of a touch normally becomes its focus and receives the later
 * phases, until the touch is over or handed to another.
 */
#include "engine/display/stage.h"

#include <ranges>

#include "engine/input/keyboard.h"
#include "engine/widgets/scrollArea.h"

namespace tavorin {
namespace {

/// Returns whether the point, given in the parent's coordinates, lies on the node or on anything in it.
bool collectTouchables(Node& node, Point at, std::vector<Ref<Node>>& found) {
    if (!node.isVisible || node.alpha <= 0) return false;
    const Point local = node.transform().inverse()(at);
    const Group* group = node.asGroup();
    bool isHit = false;
    if (!group || group->clips()) {
        const auto box = node.box();
        if (!box || box->isEmpty() || !box->contains(local)) return false;
        // Other clipping groups are hit only through their children, a ScrollArea also in the gaps
        // between them.
        isHit = !group || dynamic_cast<const ScrollArea*>(group);
    }
    if (group) {
        for (const Ref<Node>& child : group->children() | std::views::reverse) {
            // The operator asks each child even after a hit, so objects further down are found
            // too.
            isHit |= collectTouchables(*child, local, found);
        }
    }
    if (isHit && (node.listensToTouches() || node.blocksTouches())) found.emplace_back(&node);
    return isHit;
}

}  // namespace

Stage::~Stage() {
    root_->remove();
    sweep();
}

std::vector<Ref<Node>> Stage::touchablesAt(Point at) const {
    std::vector<Ref<Node>> found;
    if (screen::bounds.contains(at)) collectTouchables(*root_, at, found);
    return found;
}

void Stage::touch(TouchPhase phase, Point at) {
    if (phase != TouchPhase::began) {
        const Touch event{phase, at, touchStart_};
        const Ref<Node> holder = focus();
        // Focus is given up before the delivery, while holder keeps the object alive until its
        // handler returns.
        if (event.isOver()) focus_ = {};
        if (holder) holder->deliver(event);
        return;
    }

    // A touch still held is cancelled with its old start, so touchStart_ may change only after
    // this.
    touch(TouchPhase::cancelled, at);
    touchStart_ = at;
    keyboard().touchBegan(at);
    for (const Ref<Node>& node : touchablesAt(at)) {
        if (!node->deliver({phase, at, at})) continue;
        // The receiver may have handed the touch over while handling it, and that choice stands.
        if (!focus_) focus_ = *node;
        return;
    }
}

void Stage::handOver(Node& receiver, const Touch& touch) {
    this->touch(TouchPhase::cancelled, touch.at);
    if (receiver.deliver({TouchPhase::began, touch.at, touch.start})) focus_ = receiver;
}

void Stage::wheel(Point at, double steps) {
    const auto touchables = touchablesAt(at);
    for (Node* node = touchables.empty() ? nullptr : touchables.front().get(); node; node = node->parent()) {
        auto* area = dynamic_cast<ScrollArea*>(node);
        if (area && area->wheel(steps)) return;
    }
}

// Freeing an object can remove others. The exchange gives those a fresh list to join while the old
// one is destroyed, and the loop runs until none are left.
void Stage::sweep() {
    while (!removed_.empty()) std::exchange(removed_, {});
}

}  // namespace tavorin

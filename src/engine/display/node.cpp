/*
 * Places, draws and removes the objects of the display tree, and hands them their touches.
 * Transforms and opacity are multiplied on the way down from parent to child, and `render` applies
 * them before it calls the subclass's `draw`. Removal runs from `remove` through `detach` to
 * `die`, with `isDying_` as the guard against doing it twice.
 */
#include "engine/display/node.h"

#include "engine/core/log.h"
#include "engine/display/stage.h"
#include "engine/draw/canvas.h"
#include "engine/draw/pictures.h"
#include "engine/input/press.h"

namespace tavorin {
namespace {

/// Objects that exist only to catch touches have alpha 0.01; drawing them would cost time and show nothing.
constexpr double faintestDrawn = 0.011;

}  // namespace

Size Node::size() const {
    const Bounds extent = box().value_or(Bounds{});
    return {extent.width(), extent.height()};
}

Transform Node::transform() const {
    const auto extent = anchor_ ? box() : std::nullopt;
    if (!extent) return placement();
    // Brings the anchor point to the origin before placement, so that scale and rotation work
    // about it. A box from 10 to 110 with anchor 0.5 shifts by -60, which takes its middle, 60, to
    // 0.
    return placement().shifted(
        {-extent->left - anchor_->x * extent->width(), -extent->top - anchor_->y * extent->height()});
}

Transform Node::contentTransform() const {
    return parent_ ? parent_->contentTransform() * transform() : transform();
}

// Asks for `box` just once. Going through `transform` would ask twice for an anchored node, and as
// a group's box calls this for its children, the work would double with each anchored level.
Bounds Node::bounds() const {
    const Bounds extent = box().value_or(Bounds{});
    if (!anchor_) return placement()(extent);
    const Point corner(-anchor_->x * extent.width(), -anchor_->y * extent.height());
    return placement()(Bounds::at(corner, {extent.width(), extent.height()}));
}

Bounds Node::contentBounds() const {
    return contentTransform()(box().value_or(Bounds{}));
}

Mask& Node::setMask(std::string_view path) {
    mask_ = std::make_unique<Mask>(Mask{.picture = &pictures().get(path)});
    return *mask_;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::toFront() {
    if (parent_) parent_->insert(this, parent_->numChildren());
}

void Node::toBack() {
    if (parent_) parent_->insert(this, 0);
}

void Node::remove() {
    if (isDying_) return;
    // The parent may hold the last handle, so this one keeps the object alive from `detach` to the
    // end of `die`.
    const Ref<Node> self = this;
    if (parent_) parent_->detach(*this);
    die();
}

void Node::die() {
    // Set before the listeners run, so that a `remove` from one of them returns at once.
    isDying_ = true;
    // One of its own methods may be running, so it is freed only when the frame ends.
    if (Stage::exists()) stage().keepUntilSweep(this);
    for (const Action& action : std::exchange(removeListeners_, {})) guarded(action);
    touchListeners_.clear();
    endLife();
}

void Node::onRemove(Action action) {
    std::erase_if(removeListeners_, [](const Action& listener) { return !listener; });
    if (isAlive()) removeListeners_.push_back(std::move(action));
}

void Node::onTouch(TouchListener listener) {
    if (isAlive()) touchListeners_.push_back(std::move(listener));
}

void Node::onTap(Action action) {
    trackPress(*this, {.onRelease = std::move(action)});
}

bool Node::listensToTouches() const {
    return !touchListeners_.empty();
}

bool Node::deliver(const Touch& touch) {
    bool isClaimed = blocksTouches_;
    // Walks a copy, as a listener may add others or remove the node, which clears the list. A
    // claim does not stop the loop: the remaining listeners still hear the touch while the node is
    // alive.
    for (const TouchListener& listener : std::vector(touchListeners_)) {
        if (isAlive()) guarded([&] { isClaimed |= listener(touch); });
    }
    return isClaimed;
}

// It runs for every object in every frame, so what it calls is compiled into it.
[[gnu::flatten]] void Node::render(Canvas& canvas, const Transform& parentToOutput, double parentOpacity) const {
    // An alpha above 1 counts as 1, so a child cannot undo its parent's fading.
    const double opacity = parentOpacity * std::min(alpha, 1.0);
    if (!isVisible || opacity < faintestDrawn) return;
    const Transform toOutput = parentToOutput * transform();
    if (!mask_) return draw(canvas, toOutput, opacity);

    const Transform maskToNode = Transform::of({mask_->x, mask_->y}, mask_->rotation, mask_->xScale, mask_->yScale);
    // The mask is placed from the node's origin, hence `placement` without the anchor shift that
    // `toOutput` contains.
    canvas.beginMask(toOutput(box().value_or(Bounds{})), *mask_->picture, parentToOutput * placement() * maskToNode);
    draw(canvas, toOutput, opacity);
    canvas.endMask();
}

}  // namespace tavorin

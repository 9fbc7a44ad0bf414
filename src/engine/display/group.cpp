/*
 * Keeps the ordered list of children that makes up the display tree. The list runs from back to
 * front: drawing goes forwards through it, while searches and visits go backwards, from the top.
 * `insert` and `detach` keep `children_` and each child's `parent_` in step, and removal comes
 * back through `detach`, so loops that remove children must allow for a shrinking list.
 */
#include "engine/display/group.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "engine/draw/canvas.h"

namespace tavorin {

Group::~Group() {
    endLife();
    while (!children_.empty()) Ref(children_.back())->remove();
}

void Group::insert(const Ref<Node>& handle, int index) {
    const Ref<Node> child = handle;  // `handle` may be the entry that is about to be erased.
    if (child->isDying_) return;
    if (isDying_) return child->remove();
    if (child->parent_) child->parent_->detach(*child);
    // The index is limited after the detach: moving a child to the front of its own group of 3
    // passes 3, but 2 are left by then, so it lands at 2.
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child->parent_ = this;
}

// The child must be in `children_`. Its parent is cleared first, as the erase may drop the last
// handle to it.
void Group::detach(Node& child) {
    child.parent_ = nullptr;
    children_.erase(std::prev(std::ranges::find(children_ | std::views::reverse, &child, &Ref<Node>::get).base()));
}

void Group::clear() {
    for (const Ref<Node>& child : std::vector(holder().children_) | std::views::reverse) child->remove();
}

// Marks the group as dying before emptying it, so that `insert` turns away whatever a listener
// adds meanwhile.
void Group::die() {
    Node::die();
    while (!children_.empty()) children_.back()->remove();
}

Ref<Node> Group::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const Ref<Node>& child : const_cast<Group*>(this)->holder().children_ | std::views::reverse) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Only the topmost match is followed; a lower sibling of the same name is not tried if the
        // rest of the path is missing here.
        return child->asGroup() ? child->asGroup()->find(path.substr(slash + 1)) : nullptr;
    }
    return nullptr;
}

void Group::failToFind(std::string_view path) const {
    throw std::logic_error(fmt::format("group '{}' has no '{}' of the class asked for", name, path));
}

void Group::forEachLeaf(const std::function<void(Node&)>& visit) const {
    // The copy lets `visit` add or remove children without upsetting the loop.
    for (const Ref<Node>& child : std::vector(children_) | std::views::reverse) {
        if (const Group* group = child->asGroup()) {
            group->forEachLeaf(visit);
        } else {
            visit(*child);
        }
    }
}

void Group::setColor(Color color) {
    forEachLeaf([&](Node& leaf) { leaf.setColor(color); });
}

void Group::setGray(bool isGray) {
    forEachLeaf([&](Node& leaf) { leaf.setGray(isGray); });
}

std::optional<Bounds> Group::box() const {
    std::optional<Bounds> all;
    for (const Ref<Node>& child : children_) {
        const Bounds part = child->bounds();
        // An empty group has no extent, yet its position would still stretch the union.
        const bool isEmptyGroup = part.width() == 0 && part.height() == 0 && child->asGroup();
        if (!isEmptyGroup) all = all ? all->united(part) : part;
    }
    return all;
}

void Group::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    for (const Ref<Node>& child : children_) child->render(canvas, toOutput, opacity);
}

Container::Container(Size size) : size_(size) {
    anchor_ = anchor::center;
}

void Container::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    const Bounds outer = canvas.clip();
    // Limiting the clip to the outer one keeps a nested container within those around it.
    canvas.setClip(toOutput(*box()).clippedTo(outer));
    if (!canvas.clip().isEmpty()) Group::draw(canvas, toOutput, opacity);
    canvas.setClip(outer);
}

Ref<Group> newGroup() {
    return make<Group>();
}

Ref<Container> newContainer(Size size) {
    return make<Container>(size);
}

}  // namespace tavorin

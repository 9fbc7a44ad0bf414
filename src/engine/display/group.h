#pragma once

#include <functional>

#include "engine/display/node.h"

namespace tavorin {

/// Holds other objects, the last on top. Screens and widgets derive from it and build themselves with `add`:
///
///     title_ = add(newText("郵件", {.size = 30}), {375, 100}, anchor::left);
class Group : public Node {
public:
    ~Group() override;

    /// Puts the child on top, taking it from its present group, and returns it.
    template <class T>
    Ref<T> add(Ref<T> child) {
        holder().insert(child, holder().numChildren());
        return child;
    }
    template <class T>
    Ref<T> add(Ref<T> child, Point position) {
        child->setPosition(position);
        return add(std::move(child));
    }
    template <class T>
    Ref<T> add(Ref<T> child, Point position, Anchor anchor) {
        child->setAnchor(anchor);
        return add(std::move(child), position);
    }
    /// The same under a name.
    template <class T>
    Ref<T> insertWithTag(std::string_view name, Ref<T> child) {
        child->name = name;
        return add(std::move(child));
    }
    template <class T>
    Ref<T> insertWithTag(std::string_view name, Ref<T> child, Point position) {
        child->setPosition(position);
        return insertWithTag(name, std::move(child));
    }
    /// Puts the child at a place in the drawing order; 0 is the back.
    void insert(const Ref<Node>& child, int index);
    /// Removes what was added.
    void clear();

    /// The topmost child of that name, or nothing. A path such as "gTop/btnClose" goes down a level for each name.
    Ref<Node> find(std::string_view path) const;
    /// The same for a child that must be there, as in a layout: a missing or mistyped one is a programming error.
    template <class T = Group>
    Ref<T> f(std::string_view path) const {
        const Ref<T> child = find(path).template as<T>();
        if (!child) failToFind(path);
        return child;
    }

    const std::vector<Ref<Node>>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Visits every object below that is not a group, depth first from the top.
    void forEachLeaf(const std::function<void(Node&)>& visit) const;

    void setColor(Color color) override;
    void setGray(bool isGray = true) override;
    Group* asGroup() override { return this; }
    std::optional<Bounds> box() const override;
    /// Whether what lies outside its box is neither drawn nor touched.
    virtual bool clips() const { return false; }

protected:
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;
    void die() override;
    /// The group that takes what is added: a scroll view names its content.
    virtual Group& holder() { return *this; }

private:
    friend class Node;

    void detach(Node& child);
    [[noreturn]] void failToFind(std::string_view path) const;

    std::vector<Ref<Node>> children_;
};

/// A group that shows only what lies within a rectangle around its origin.
class Container : public Group {
public:
    explicit Container(Size size);

    void setSize(Size size) override { size_ = size; }
    std::optional<Bounds> box() const override { return Bounds::around({}, size_); }
    bool clips() const override { return true; }

protected:
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;

private:
    Size size_;
};

Ref<Group> newGroup();
Ref<Container> newContainer(Size size);

}  // namespace tavorin

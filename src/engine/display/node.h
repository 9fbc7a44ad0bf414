#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/input/touch.h"

namespace tavorin {

class Canvas;
class Group;
struct Picture;

/// A picture whose white lets an object through. Its black, and everything outside it, hides the object.
struct Mask {
    const Picture* picture = nullptr;
    /// Of the picture's centre, from the object's origin.
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;
};

/// An object of the display tree.
///
/// It shows once it is added to a group on the stage, and lives until it or an ancestor is removed. That ends the
/// callbacks that it owns; its tweens stop moving it but still complete. Whoever still holds a handle may go on using
/// it, to no effect.
class Node : public Object {
public:
    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool isVisible = true;
    /// By which its group, and a test script, find it.
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(Point position) {
        x = position.x;
        y = position.y;
    }
    void setScale(double scale) { xScale = yScale = scale; }

    Anchor anchor() const { return anchor_.value_or(Anchor{}); }
    bool isAnchored() const { return anchor_.has_value(); }
    /// A group ignores its anchor until this is called; from then on it anchors the bounds of its children.
    virtual void setAnchor(Anchor anchor) { anchor_ = anchor; }

    /// The size before scale and rotation.
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// Stretches a picture or shape, resizes a container or the box of a text; a plain group is left as it is.
    virtual void setSize(Size) {}
    void setWidth(double width) { setSize({width, height()}); }
    void setHeight(double height) { setSize({width(), height}); }

    /// The box that it covers in its parent, and on the screen.
    Bounds bounds() const;
    Bounds contentBounds() const;
    /// From the coordinates in which its children are placed to those of the screen, and back.
    Point localToContent(Point local = {}) const { return contentTransform()(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse()(content); }

    /// Fills a shape or text, tints a picture; of a group, everything in it.
    virtual void setColor(Color color) = 0;
    /// Draws it without colour, or with again; of a group, everything now in it.
    virtual void setGray(bool isGray = true) = 0;

    Mask& setMask(std::string_view path);
    Mask* mask() const { return mask_.get(); }

    Group* parent() const { return parent_; }
    /// Whether it is `ancestor` or lies somewhere below it.
    bool isWithin(const Node& ancestor) const;
    void toFront();
    void toBack();
    /// Takes it off the display for good, with everything in it. Safe inside its own callbacks, and twice.
    void remove();
    /// Runs just before it, or an ancestor, is removed.
    void onRemove(Action action);

    void onTouch(TouchListener listener);
    /// A press that is released inside. Dragging hands the touch to the enclosing scroll view instead.
    void onTap(Action action);
    /// Swallows the touches that its listeners leave, so that none reaches what lies beneath.
    void blockTouches() { blocksTouches_ = true; }
    bool listensToTouches() const;
    bool blocksTouches() const { return blocksTouches_; }

    /// The words that it shows: of a text, or the lettering of a picture.
    virtual std::string_view caption() const { return {}; }
    virtual Group* asGroup() { return nullptr; }

    /// Its extent before anchoring; nothing for an empty group.
    virtual std::optional<Bounds> box() const = 0;
    /// From the coordinates of `box` to the parent's, and to the screen's.
    Transform transform() const;
    Transform contentTransform() const;

protected:
    /// Draws in the coordinates of `box`, which `toOutput` maps to the canvas.
    virtual void draw(Canvas& canvas, const Transform& toOutput, double opacity) const = 0;
    virtual void die();

    std::optional<Anchor> anchor_;

private:
    friend class Group;
    friend class Stage;

    void render(Canvas& canvas, const Transform& parentToOutput, double parentOpacity) const;
    bool deliver(const Touch& touch);
    Transform placement() const { return Transform::of({x, y}, rotation, xScale, yScale); }

    Group* parent_ = nullptr;
    std::unique_ptr<Mask> mask_;
    std::vector<TouchListener> touchListeners_;
    std::vector<Action> removeListeners_;
    bool blocksTouches_ = false;
    bool isDying_ = false;
};

/// Whether the handle leads to an object that has not been removed.
template <class T>
bool isExist(const Ref<T>& node) {
    return node && node->isAlive();
}

/// Removes the object, if there is one, and empties the handle.
template <class T>
void discard(Ref<T>& node) {
    if (const Ref<T> old = std::exchange(node, nullptr)) old->remove();
}

}  // namespace tavorin

#pragma once

#include "engine/display/group.h"
#include "engine/loop/easing.h"
#include "engine/loop/timers.h"

namespace tavorin {

enum class ScrollAxes { none, horizontal, vertical, both };

struct Padding {
    double top = 0, bottom = 0, left = 0, right = 0;
};

struct ScrollOptions {
    Size size;
    ScrollAxes axes = ScrollAxes::vertical;
    Padding padding;
    /// After every move of the content.
    Action listener;
};

struct ScrollTarget {
    std::optional<double> x, y;
    Milliseconds time = 400ms;
    Easing ease = easing::linear;
    Action onComplete;
};

/// A window on larger content. What is added goes into the content, whose origin is its top-left corner; the content's
/// position is 0 at the start and negative further on.
///
/// Anything pressable inside hands the touch over when the finger drags. How a drag feels is up to the subclass.
class ScrollArea : public Container {
public:
    /// The nearest area around the node that the player can scroll.
    static ScrollArea* around(const Node& node);

    /// A locked area ignores the player, but can still be moved by the program.
    bool isLocked = false;
    Action listener;

    Group& content() const { return *content_; }
    Point getContentPosition() const { return view_->position(); }
    /// With the padding. Measured from what was added, unless `setScrollSize` has fixed it.
    virtual Size contentSize() const;
    /// 0 for a side that is still to be measured.
    void setScrollSize(Size size) { scrollSize_ = size; }
    /// The content positions between the two ends.
    Bounds range() const;
    /// The margins around the content.
    const Padding& padding() const { return padding_; }

    /// Jumps, within the range. Returns whether the content moved.
    bool setViewPosition(Point position);
    /// Glides, or with no time jumps in the next frame. The target is not kept within the range.
    void scrollToPosition(ScrollTarget target);
    void stopFling() { motion_.cancel(); }
    /// Returns whether it scrolls at all.
    bool wheel(double steps);

    void setSize(Size size) override;

protected:
    explicit ScrollArea(const ScrollOptions& options);

    Group& holder() override { return *content_; }

    bool scrollsHorizontally() const { return axes_ == ScrollAxes::horizontal || axes_ == ScrollAxes::both; }
    bool scrollsVertically() const { return axes_ == ScrollAxes::vertical || axes_ == ScrollAxes::both; }
    Point withinRange(Point position) const;
    /// Puts the content there, whatever the range, and tells the listener.
    virtual void place(Point position);
    /// Runs every frame until `stopFling`, the next touch or the next motion.
    void startMotion(Action step);

    /// The finger wants the content at `position`.
    virtual void drag(Point position, const Touch& touch) = 0;
    virtual void letGo(const Touch& touch) = 0;

    Milliseconds dragStart_{};

private:
    void follow(const Touch& touch);

    ScrollAxes axes_;
    Padding padding_;
    Size scrollSize_;
    Ref<Group> corner_ = newGroup();
    Ref<Group> view_ = corner_->add(newGroup());
    Ref<Group> content_ = view_->add(newGroup());
    std::optional<Point> grip_;  // From the content's position to the finger, during a drag.
    Timer motion_;
};

}  // namespace tavorin

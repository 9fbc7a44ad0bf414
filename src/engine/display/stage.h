#pragma once

#include "engine/core/module.h"
#include "engine/core/weak.h"
#include "engine/display/group.h"

namespace tavorin {

/// The root of the display tree, and the way by which the finger reaches it.
class Stage : public Module<Stage> {
public:
    ~Stage();

    Group& root() const { return *root_; }

    /// Shows the object above everything so far, until it is removed. It outlasts a change of scene.
    template <class T>
    Ref<T> add(Ref<T> node) {
        return root_->add(std::move(node));
    }

    void touch(TouchPhase phase, Point at);
    /// Turns the wheel over a point; positive steps go towards the start of a list.
    void wheel(Point at, double steps);
    /// The object that has claimed the present touch.
    Node* focus() const { return focus_.get(); }
    /// Gives the present touch to another object, as if it began there now. The former holder sees it cancelled.
    void handOver(Node& receiver, const Touch& touch);
    /// The objects under a point that care about touches, in the order in which they would be asked.
    std::vector<Ref<Node>> touchablesAt(Point at) const;

    void render(Canvas& canvas, const Transform& toOutput) const { root_->render(canvas, toOutput, 1); }

    void keepUntilSweep(Ref<Node> removed) { removed_.push_back(std::move(removed)); }
    /// Frees the objects removed since the last sweep. Called between frames, when none of them can be running.
    void sweep();

private:
    Ref<Group> root_ = newGroup();
    std::vector<Ref<Node>> removed_;
    Weak<Node> focus_;
    Point touchStart_;
};

inline Stage& stage() {
    return Stage::instance();
}

}  // namespace tavorin

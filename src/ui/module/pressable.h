#pragma once

#include "engine/display/group.h"
#include "engine/input/press.h"
#include "ui/imageSource.h"

namespace tavorin::ui {

enum class Status { normal, over };

/// What buttons and check boxes share: two pictures of which the status shows one, and the area in which a press
/// counts.
class Pressable : public Group {
public:
    Action onRelease;

    Status status() const { return status_; }
    virtual void setStatus(Status status);
    bool isEnabled() const { return isEnabled_; }
    /// A disabled one looks the same. A button lets the touches pass; a check box keeps them from what lies beneath.
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

    /// Presses count within this rectangle, in its own coordinates, instead of on its pictures.
    void setBounds(const Bounds& bounds);
    /// On the screen.
    Bounds getBounds() const;
    /// Resizes both pictures.
    void setSize(Size size) override;

    Node& normalImage() const { return *normal_; }
    Node& overImage() const { return *over_; }

protected:
    Pressable(const ImageSource& normal, const ImageSource& over, Anchor anchor);

    void track(PressOptions options);

private:
    Ref<Node> normal_;
    Ref<Node> over_;
    Ref<Node> bounds_;
    Status status_ = Status::normal;
    bool isEnabled_ = true;
};

}  // namespace tavorin::ui

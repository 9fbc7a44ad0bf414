#pragma once

#include "engine/core/time.h"
#include "engine/display/node.h"

namespace tavorin::gUI {

/// A handle to a picture of which only the left part shows. Unlike `ui::Progress`, it is not squeezed.
class MaskedBar {
public:
    MaskedBar() = default;
    explicit MaskedBar(Ref<Node> image);

    /// From 0 to 100.
    double value() const;
    void setValue(double value) const;
    /// Takes the place of any tween of the picture.
    void transitionToValue(double target, Milliseconds time, Action onComplete = {}) const;
    /// Stops any tween of the picture where `value` is.
    void jumpToValue(double value) const;
    Node* operator->() const { return image_.get(); }

private:
    double leftEdge() const { return -image_->anchor().x * image_->width(); }
    bool isUsable() const { return isExist(image_) && image_->width() > 0; }

    Ref<Node> image_;
};

/// Makes a progress bar of a picture that has its final size and anchor: `bar_ = pakProgress(add(newImage(path)), 40)`.
MaskedBar pakProgress(Ref<Node> image, double value = 0);

}  // namespace tavorin::gUI

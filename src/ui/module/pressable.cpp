/*
 * Stacks two pictures of which the status makes one visible, with an optional sensor as the press
 * area. The callbacks handed to trackPress read the enabled flag and the area when they run, so
 * later calls of setEnabled or setBounds take effect without tracking again.
 */
#include "ui/module/pressable.h"

#include "engine/display/shapes.h"

namespace tavorin::ui {

Pressable::Pressable(const ImageSource& normal, const ImageSource& over, Anchor anchor)
    : normal_(add(parseImage(normal))), over_(add(parseImage(over))) {
    normal_->setAnchor(anchor);
    over_->setAnchor(anchor);
    over_->isVisible = false;
}

void Pressable::setStatus(Status status) {
    status_ = status;
    normal_->isVisible = status == Status::normal;
    over_->isVisible = status == Status::over;
}

void Pressable::setBounds(const Bounds& bounds) {
    discard(bounds_);
    bounds_ = add(newSensor({bounds.width(), bounds.height()}), bounds.centre());
}

Bounds Pressable::getBounds() const {
    return bounds_ ? bounds_->contentBounds() : contentBounds();
}

void Pressable::setSize(Size size) {
    normal_->setSize(size);
    over_->setSize(size);
}

void Pressable::track(PressOptions options) {
    // These three fields replace whatever the caller put in them; the rest of the options passes
    // through.
    options.handOverDistance = 5;
    options.isEnabled = {*this, [this] { return isEnabled_; }};
    options.area = {*this, [this] { return getBounds(); }};
    trackPress(*this, std::move(options));
}

}  // namespace tavorin::ui

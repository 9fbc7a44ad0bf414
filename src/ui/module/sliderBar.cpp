/*
 * Turns a drag of the cursor into a value from 0 to 100. Touches reach follow, which hands the new
 * value to setValue and then tells onListener; calling setValue directly moves the cursor and the
 * fill's mask without telling it.
 */
#include "ui/module/sliderBar.h"

namespace tavorin::ui {

SliderBar::SliderBar(const SliderBarOptions& options) : onListener(options.onListener), value_(options.value) {
    add(parseImage(options.backBox));
    fill_ = add(parseImage(options.backProgress));
    Mask& mask = fill_->setMask(kitMask);
    mask.xScale = mask.yScale = 4;

    cursor_ = insertWithTag("cursor", newGroup());
    cursor_->add(parseImage(options.cursorDefault));
    cursorOver_ = cursor_->add(parseImage(options.cursorOver));
    cursorOver_->isVisible = false;
    cursor_->onTouch({*this, [this](const Touch& touch) {
                          follow(touch);
                          return true;
                      }});
    // This also runs setValue, which clamps the starting value that the initializer stored
    // unchecked.
    setScrollWidth(width());
}

void SliderBar::setValue(double value) {
    value_ = value > 0 ? std::min(value, 100.0) : 0;
    // Position 0 is the middle of the track: with a scroll width of 200, a value of 75 puts both
    // at 50.
    cursor_->x = fill_->mask()->x = scrollWidth_ * (value_ / 100 - 0.5);
}

void SliderBar::setScrollWidth(double width) {
    scrollWidth_ = width;
    setValue(value_);
}

void SliderBar::follow(const Touch& touch) {
    const double finger = contentToLocal(touch.at).x;
    cursorOver_->isVisible = !touch.isOver();
    // Remembers where on the cursor the finger landed, so that the first move does not make the
    // cursor jump.
    if (touch.phase == TouchPhase::began) grip_ = finger - cursor_->x;
    if (touch.phase != TouchPhase::moved) return;
    setValue(((finger - grip_) / scrollWidth_ + 0.5) * 100);
    // Passes the clamped value, even when the finger is beyond the end of the track.
    onListener(value_);
}

Ref<SliderBar> newSliderBar(const SliderBarOptions& options) {
    return make<SliderBar>(options);
}

}  // namespace tavorin::ui

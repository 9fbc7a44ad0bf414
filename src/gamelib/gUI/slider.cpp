/*
 * Turns drags of a knob into a fraction, and shows that fraction as knob position and fill. Both
 * drags and outside calls go through `setValue`, but only a drag tells the listener.
 */
#include "gamelib/gUI/slider.h"

#include "ui/module/sprite9Image.h"

namespace tavorin::gUI {

Slider::Slider(const SliderOptions& options) : listener_(options.listener), travel_(options.width - 40) {
    setPosition(screen::center);
    add(ui::newSprite9Image("assets/image/progress/progress2_bg1.png", {options.width, 0}));
    fill_ = pakProgress(add(ui::newSprite9Image("assets/image/progress/progress2.png", {options.width - 10, 0})));
    knob_ = insertWithTag("knob", newImage("assets/image/other/whitePoint.png"));
    knob_->onTouch({*this, [this](const Touch& touch) {
                        follow(touch);
                        return true;
                    }});
    setValue(options.value);
}

void Slider::setValue(double value) {
    // Anything not above 0, NaN included, becomes 0.
    value_ = value > 0 ? std::min(value, 1.0) : 0;
    fill_.setValue(value_ * 100);
    knob_->x = (value_ - 0.5) * travel_;
}

void Slider::follow(const Touch& touch) {
    const double finger = contentToLocal(touch.at).x;
    // The distance from finger to knob is kept, so the knob doesn't jump to the finger.
    if (touch.phase == TouchPhase::began) grip_ = knob_->x - finger;
    if (touch.phase != TouchPhase::moved) return;
    // Reverses the sum in `setValue`: with a travel of 440, x 110 gives 0.75.
    setValue((finger + grip_) / travel_ + 0.5);
    listener_(value_);
}

Ref<Slider> newSlider(const SliderOptions& options) {
    return make<Slider>(options);
}

}  // namespace tavorin::gUI

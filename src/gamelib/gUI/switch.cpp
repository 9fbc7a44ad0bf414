/*
 * Moves a knob and the mask of the "off" picture together to show an on/off state. A touch drags
 * the knob, and its end goes to `settle`, which picks the state, glides the knob there and tells
 * the listener.
 */
#include "gamelib/gUI/switch.h"

#include "engine/display/image.h"
#include "engine/loop/tween.h"

namespace tavorin::gUI {

Switch::Switch(const SwitchOptions& options) : listener_(options.listener) {
    add(newImage("assets/image/other/on.png"));
    off_ = add(newImage("assets/image/other/off.png"));
    knob_ = add(newImage("assets/image/other/flag.png"));
    off_->setMask("assets/image/other/mask.jpg");
    // Half of what the knob leaves free: a width of 100 and a knob of 40 let x run from -30 to 30.
    reach_ = (width() - knob_->width()) / 2;
    setIsON(options.isON);
    onTouch({*this, [this](const Touch& touch) {
                 follow(touch);
                 return true;
             }});
}

void Switch::setIsON(bool isON) {
    isON_ = isON;
    // A glide still under way would otherwise go on moving the knob.
    tween::cancel(*knob_);
    moveKnob(isON ? reach_ : -reach_);
}

void Switch::follow(const Touch& touch) {
    const double finger = contentToLocal(touch.at).x;
    if (touch.phase == TouchPhase::began) {
        // Ends a glide from an earlier release, so the grip is measured from a knob at rest.
        setIsON(isON_);
        grip_ = knob_->x - finger;
        hasMoved_ = false;
    } else if (touch.phase == TouchPhase::moved) {
        hasMoved_ = true;
        moveKnob(std::clamp(finger + grip_, -reach_, reach_));
    } else {
        settle();
    }
}

void Switch::settle() {
    const bool isAtRight = knob_->x >= 0;
    // After a drag the knob's side decides, the exact middle counting as on. Without a move the
    // knob is still at its end, so the opposite state is taken.
    isON_ = hasMoved_ ? isAtRight : !isAtRight;
    tween::to(*knob_, {.time = 50ms, .onUpdate = {*this, [this, from = knob_->x](double share) {
                                                      moveKnob(std::lerp(from, isON_ ? reach_ : -reach_, share));
                                                  }}});
    listener_(isON_);
}

void Switch::moveKnob(double to) {
    knob_->x = off_->mask()->x = to;
}

Ref<Switch> createSwitch(const SwitchOptions& options) {
    return make<Switch>(options);
}

}  // namespace tavorin::gUI

#pragma once

#include "engine/display/group.h"
#include "gamelib/gUI/maskedBar.h"

namespace tavorin::gUI {

struct SliderOptions {
    double width = 480;
    double value = 0;
    /// At every move of the finger on the knob.
    Callback<void(double value)> listener;
};

/// A filled track with a knob to drag, for a fraction from 0 to 1.
class Slider : public Group {
public:
    explicit Slider(const SliderOptions& options);

    double value() const { return value_; }
    void setValue(double value);

private:
    void follow(const Touch& touch);

    Callback<void(double)> listener_;
    MaskedBar fill_;
    Ref<Node> knob_;
    double travel_;
    double value_ = 0;
    double grip_ = 0;
};

/// In the middle of the screen until it is moved.
Ref<Slider> newSlider(const SliderOptions& options);

}  // namespace tavorin::gUI

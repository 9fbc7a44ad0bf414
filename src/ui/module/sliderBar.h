#pragma once

#include "engine/display/group.h"
#include "ui/imageSource.h"

namespace tavorin::ui {

struct SliderBarOptions {
    ImageSource backBox;
    ImageSource backProgress;
    ImageSource cursorDefault;
    ImageSource cursorOver;
    double value = 100;
    /// At every move of the cursor under the finger.
    Callback<void(double value)> onListener;
};

/// A track with a fill and a cursor to drag, for a value from 0 to 100.
class SliderBar : public Group {
public:
    explicit SliderBar(const SliderBarOptions& options);

    Callback<void(double value)> onListener;

    double getValue() const { return value_; }
    void setValue(double value);
    /// How far the cursor travels; at first the whole width.
    void setScrollWidth(double width);
    Node& cursor() const { return *cursor_; }

private:
    void follow(const Touch& touch);

    Ref<Node> fill_;
    Ref<Group> cursor_;
    Ref<Node> cursorOver_;
    double scrollWidth_ = 0;
    double value_ = 0;
    double grip_ = 0;
};

Ref<SliderBar> newSliderBar(const SliderBarOptions& options);

}  // namespace tavorin::ui

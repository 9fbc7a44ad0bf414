#pragma once

#include "engine/core/time.h"
#include "engine/display/group.h"
#include "ui/imageSource.h"

namespace tavorin::ui {

struct ProgressOptions {
    ImageSource path;
    double value = 100;
    /// 0 keeps the picture's own.
    double width = 0;
    /// The end that stays put: 0 the left, 1 the right.
    double direction = 0;
};

/// A bar that is scaled from one end to show a value from 0 to 100.
class Progress : public Group {
public:
    explicit Progress(const ProgressOptions& options);

    double getValue() const { return value_; }
    void setValue(double value);
    void transitionToValue(double value, Milliseconds time, Action onComplete = {});
    /// Of the bar at its full length.
    void setAnchor(Anchor anchor) override;
    Node& bar() const { return *bar_; }

private:
    Ref<Node> bar_;
    double direction_;
    double value_ = 0;
};

Ref<Progress> newProgress(const ProgressOptions& options);

/// A ring that fills clockwise from its lowest point to show a value from 0 to 100.
class CircleProgress : public Group {
public:
    explicit CircleProgress(std::string_view path);

    double getValue() const { return value_; }
    void setValue(double value);

private:
    Ref<Node> left_;
    Ref<Node> right_;
    double value_ = 0;
};

Ref<CircleProgress> newCircleProgress(std::string_view path, double value = 0);

}  // namespace tavorin::ui

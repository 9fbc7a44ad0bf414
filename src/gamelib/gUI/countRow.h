#pragma once

#include "engine/display/text.h"
#include "gamelib/gUI/slider.h"

namespace tavorin::gUI {

/// How the track is shared out among the counts.
enum class CountScale {
    /// The knob stands at count / last, and a drag rounds up: for so many of a stock.
    share,
    /// The first stands at the left end and the last at the right, and a drag rounds down: for one of a series.
    series,
};

/// A slider between a minus and a plus button, which chooses a whole number.
class CountRow : public Group {
public:
    struct Options {
        int first = 1;
        int last = 1;
        /// By default the first.
        std::optional<int> count;
        CountScale scale = CountScale::share;
        /// Of the slider; each button adds 64.
        double width = 480;
        /// Shows the count in a bubble above the knob.
        bool hasMarker = false;
        /// After a button or a move of the knob.
        Callback<void(int count)> onChange;
        /// After a move of the knob only, before `onChange`.
        Callback<void(int count)> onDrag;
    };

    explicit CountRow(const Options& options);

    int count() const { return count_; }
    /// Keeps it within the range and moves the knob. Tells no listener.
    void setCount(int count);

private:
    void addButton(std::string_view sign, int step);
    void follow(double share);
    void showMarker();

    Options options_;
    int count_ = 0;
    Ref<Slider> slider_;
    Ref<Group> marker_;
};

}  // namespace tavorin::gUI

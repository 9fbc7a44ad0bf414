/*
 * Joins a slider with two step buttons to choose a whole number. The buttons go through setCount,
 * which moves the knob, while a drag goes through follow, which turns the slider's share into a
 * count. Both keep count_ within first and last, and onChange is called afterwards.
 */
#include "gamelib/gUI/countRow.h"

#include <fmt/format.h>

#include "gamelib/gUI/popup.h"
#include "ui/ui.h"

namespace tavorin::gUI {

CountRow::CountRow(const Options& options) : options_(options) {
    // std::clamp needs a lower bound that is not above the upper one, so last is raised to first
    // here.
    options_.last = std::max(options.first, options.last);
    slider_ =
        add(newSlider({.width = options.width, .listener = {*this, [this](double share) { follow(share); }}}), {0, 0});
    addButton("sub", -1);
    addButton("add", 1);
    if (options.hasMarker) {
        marker_ = add(newGroup(), {0, -50});
        marker_->add(newImage("assets/image/other/numTip2.png"));
        marker_->insertWithTag("txtCount", newText("", {.size = 24}), {0, -7});
    }
    setCount(options.count.value_or(options.first));
}

void CountRow::setCount(int count) {
    count_ = std::clamp(count, options_.first, options_.last);
    const int origin = options_.scale == CountScale::series ? options_.first : 0;
    // Count 5 stands at 0.5 both for share with last 10 (5 / 10) and for series 3 to 7 (2 / 4).
    // The max avoids a division by zero when a series has a single count.
    slider_->setValue(static_cast<double>(count_ - origin) / std::max(options_.last - origin, 1));
    showMarker();
}

void CountRow::addButton(std::string_view sign, int step) {
    const Action press{*this, [this, step] {
                           setCount(count_ + step);
                           options_.onChange(count_);
                       }};
    const auto button =
        insertWithTag(step < 0 ? "btnSub" : "btnAdd",
                      ui::newButton({.image = "assets/image/button/btn79.png", .onRelease = withClick(press)}),
                      {step * (options_.width / 2 + 37), 0});
    button->add(newImage(fmt::format("assets/image/other/{}.png", sign)));
}

void CountRow::follow(double share) {
    const int first = options_.first;
    const int last = options_.last;
    // Share 0.41 of last 10 rounds 4.1 up to 5; in a series 3 to 7, share 0.6 gives 3 + floor(2.4)
    // = 5.
    const double count =
        options_.scale == CountScale::series ? first + std::floor(share * (last - first)) : std::ceil(share * last);
    count_ = std::clamp(static_cast<int>(count), first, last);
    showMarker();
    options_.onDrag(count_);
    options_.onChange(count_);
}

void CountRow::showMarker() {
    if (!marker_) return;
    marker_->x = slider_->f<Node>("knob")->x;
    marker_->f<Text>("txtCount")->setText(std::to_string(count_));
}

}  // namespace tavorin::gUI

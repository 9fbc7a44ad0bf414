/*
 * Moves a row of labels leftwards in timed steps and sends it back to the right edge once it has
 * run out. Appending lays the texts end to end and restarts the timer, whose steps start from the
 * line's position or, when gliding, from the last goal.
 */
#include "gamelib/gUI/ticker.h"

#include "engine/loop/tween.h"

namespace tavorin::gUI {

Ticker::Ticker(const TickerOptions& options) : options_(options) {
    const Ref<Group> strip = add(options_.clips ? Ref<Group>(newContainer(options_.size)) : newGroup());
    const double halfWidth = options_.size.width / 2;
    line_ = strip->add(newGroup(), {options_.startsInside ? -halfWidth : halfWidth, 0});
    goal_ = line_->x;
}

void Ticker::append(const std::vector<std::string>& texts) {
    steps_.cancel();
    for (const std::string& text : texts) {
        const auto label = line_->add(newText(text, options_.style), {end_, 0}, anchor::left);
        end_ += label->width() + options_.gap;
        // Two texts of 100 with a gap of 40 bring `end_` to 280 but this sum to 200.
        textsWidth_ += label->width();
    }
    steps_ = every(options_.interval, {*this, [this] { step(); }});
}

void Ticker::step() {
    // A glide cut short by the next step would lose the rest of its way: steps count from where the last was bound.
    if (options_.glides) tween::cancel(*line_);
    const double from = options_.glides ? goal_ : line_->x;
    const double rightEdge = options_.size.width / 2;
    // With a strip 600 wide and 200 of text, the line is out below x = -500. This step then only
    // puts it at 300.
    if (options_.wrap == TickerWrap::beforeStep && isOut(from)) {
        line_->x = goal_ = rightEdge;
        return;
    }
    goal_ = from - options_.step;
    if (options_.wrap == TickerWrap::withStep && isOut(goal_)) {
        line_->x = goal_ = rightEdge;
    } else if (options_.glides) {
        tween::to(*line_, {.x = goal_, .time = options_.interval});
    } else {
        line_->x = goal_;
    }
}

}  // namespace tavorin::gUI

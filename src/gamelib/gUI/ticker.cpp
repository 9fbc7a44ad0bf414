#include "gamelib/gUI/ticker.h"

#include "engine/loop/tween.h"

namespace tavorin::gUI {

Ticker::Ticker(const TickerOptions& options) : options_(options) {
    const Ref<Group> strip = add(options_.clips ? Ref<Group>(newContainer(options_.size)) : newGroup());
    const double halfWidth = options_.size.width / 2;
    line_ = strip->add(newGroup(), {options_.startsInside ? -halfWidth : halfWidth, 0});
}

void Ticker::append(const std::vector<std::string>& texts) {
    steps_.cancel();
    for (const std::string& text : texts) {
        const auto label = line_->add(newText(text, options_.style), {end_, 0}, anchor::left);
        end_ += label->width() + options_.gap;
        textsWidth_ += label->width();
    }
    steps_ = every(options_.interval, {*this, [this] { step(); }});
}

void Ticker::step() {
    if (options_.glides) tween::cancel(*line_);
    const double rightEdge = options_.size.width / 2;
    if (options_.wrap == TickerWrap::beforeStep && isOut(line_->x)) {
        line_->x = rightEdge;
        return;
    }
    const double next = line_->x - options_.step;
    if (options_.wrap == TickerWrap::withStep && isOut(next)) {
        line_->x = rightEdge;
    } else if (options_.glides) {
        tween::to(*line_, {.x = next, .time = options_.interval});
    } else {
        line_->x = next;
    }
}

}  // namespace tavorin::gUI

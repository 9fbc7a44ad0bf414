#pragma once

#include <string>
#include <vector>

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "engine/loop/timers.h"

namespace tavorin::gUI {

/// When a ticker's line is put back at the right edge of its strip, once it has run out past the left edge.
enum class TickerWrap {
    /// The step that finds it out there puts it back, in place of moving it.
    beforeStep,
    /// The step that takes it out there puts it back at once.
    withStep,
};

struct TickerOptions {
    /// The strip, about the ticker's origin. The line runs leftwards along its middle and is out past its left edge
    /// once it has moved beyond it by the widths of its texts: the gaps between them do not count.
    Size size{screen::width, 40};
    /// Hides what runs outside the strip.
    bool clips = true;
    /// How far the line moves at a time, and how often; no interval is every frame.
    double step = 1;
    Milliseconds interval = 0ms;
    /// Each step is a tween over the interval in place of a jump; the next step goes on from where it was bound.
    bool glides = false;
    TickerWrap wrap = TickerWrap::beforeStep;
    /// The first text starts at the left edge of the strip, not coming in from the right.
    bool startsInside = false;
    TextStyle style;
    /// Between one text and the next.
    double gap = 40;
};

/// A line of texts that runs leftwards along a strip, endlessly: out past the left edge, it comes in again from the
/// right. Nothing but its steps moves it; they end with it.
class Ticker : public Group {
public:
    explicit Ticker(const TickerOptions& options);

    /// Appends the texts after those on the line, and starts its steps anew from now.
    void append(const std::vector<std::string>& texts);

private:
    void step();
    bool isOut(double x) const { return textsWidth_ > 0 && x < -options_.size.width / 2 - textsWidth_; }

    TickerOptions options_;
    Ref<Group> line_;
    /// Where the last step was taking the line.
    double goal_ = 0;
    /// Where the next text goes, and the sum of the texts' widths.
    double end_ = 0;
    double textsWidth_ = 0;
    Timer steps_;
};

}  // namespace tavorin::gUI

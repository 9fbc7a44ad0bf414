#pragma once

#include "engine/loop/timers.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {

/// A text that writes itself out.
class Typewriter : public ui::StrokeText {
public:
    explicit Typewriter(const ui::StrokeTextOptions& style) : StrokeText("", style) {}

    /// Starts empty and gains a character after each interval; with no interval it shows whole.
    void type(std::string_view line, Milliseconds interval);
    bool isTyping() const { return !toCome_.empty(); }
    /// Shows the rest at once.
    void finish();

private:
    void reveal(std::size_t count);

    std::u32string toCome_;
    Timer timer_;
};

}  // namespace tavorin::gUI

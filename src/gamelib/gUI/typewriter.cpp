/*
 * Writes a line out by moving characters from a waiting string to the shown text, one per timer
 * tick or all at once.
 */
#include "gamelib/gUI/typewriter.h"

#include "engine/core/utf8.h"

namespace tavorin::gUI {

void Typewriter::type(std::string_view line, Milliseconds interval) {
    timer_.cancel();
    setText("");
    // Decoded to code points, so that a step cannot split a multi-byte character.
    toCome_ = utf8::decode(line);
    if (interval == 0ms) return finish();
    timer_ = every(interval, {*this, [this] { reveal(1); }});
}

void Typewriter::finish() {
    reveal(toCome_.size());
}

void Typewriter::reveal(std::size_t count) {
    setText(text() + utf8::encode(toCome_.substr(0, count)));
    toCome_.erase(0, count);
    if (toCome_.empty()) timer_.cancel();
}

}  // namespace tavorin::gUI

/*
 * Picks the frame from the time played: advance() adds the time since the last tick and turns it
 * into a step of the pass, which show() maps to a frame. pause() keeps the time played, so play()
 * goes on from there.
 */
#include "engine/display/sprite.h"

#include "engine/core/log.h"

namespace tavorin {

Sprite::Sprite(std::vector<Sequence> sequences) : sequences_(std::move(sequences)) {
    // From here on there is at least one sequence, each with a frame and a time above 0, on which
    // the indexing and the divisions by time rely.
    if (sequences_.empty()) sequences_.emplace_back();
    for (Sequence& sequence : sequences_) {
        if (sequence.frames.empty()) sequence.frames.emplace_back();
        sequence.time = std::max(sequence.time, 1ms);
    }
    show(0);
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) return logs::warning(fmt::format("'{}' has no sequence '{}'", path(), name));
    pause();
    current_ = found - sequences_.begin();
    played_ = {};
    show(0);
}

void Sprite::play() {
    if (isPlaying()) return;
    lastTick_ = deviceClock().uptime();
    ticker_ = everyFrame({*this, [this] { advance(); }});
}

void Sprite::play(std::string_view name) {
    setSequence(name);
    play();
}

void Sprite::pause() {
    ticker_.cancel();
}

void Sprite::seek(double share) {
    played_ = std::chrono::duration_cast<Milliseconds>(current().time * share) % current().time;
    show(static_cast<int>(played_ * stepsPerPass() / current().time));
}

int Sprite::stepsPerPass() const {
    const int count = static_cast<int>(current().frames.size());
    // Four frames bounce in 6 steps, 0 1 2 3 2 1, so neither end is shown twice running; show()
    // turns step 4 into frame 6 - 4 = 2.
    return current().bounces ? std::max(2 * count - 2, 1) : count;
}

void Sprite::show(int step) {
    const int count = static_cast<int>(current().frames.size());
    setFrame(current().frames[step < count ? step : stepsPerPass() - step]);
}

void Sprite::advance() {
    const Milliseconds now = deviceClock().uptime();
    played_ += now - std::exchange(lastTick_, now);
    const Sequence& sequence = current();
    if (sequence.loopCount == endless || played_ < sequence.time * sequence.loopCount) {
        // Multiplying comes before the whole-number division: 700ms into passes of 500ms with 4
        // steps is 200 * 4 / 500, step 1.
        return show(static_cast<int>(played_ % sequence.time * stepsPerPass() / sequence.time));
    }
    // Stopping and rewinding come before the callback, so that it can start the sprite again.
    pause();
    played_ = {};
    show(sequence.bounces ? 0 : stepsPerPass() - 1);
    onSpriteComplete();
}

}  // namespace tavorin

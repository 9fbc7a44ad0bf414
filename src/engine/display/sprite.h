#pragma once

#include "engine/display/image.h"
#include "engine/loop/timers.h"

namespace tavorin {

struct Sequence {
    std::string name;
    std::vector<Frame> frames;
    /// Of one pass.
    Milliseconds time = 500ms;
    int loopCount = endless;
    /// A pass runs forward and back.
    bool bounces = false;
};

/// An image that plays sequences of frames. It starts on the first frame of its first sequence, standing still.
class Sprite : public Image {
public:
    explicit Sprite(std::vector<Sequence> sequences);

    /// Goes to the first frame of that sequence and stands still. An unknown name is logged.
    void setSequence(std::string_view name);
    std::string_view sequence() const { return current().name; }
    void play();
    void play(std::string_view name);
    void pause();
    /// Goes to that share of a pass, from 0 up to 1.
    void seek(double share);
    bool isPlaying() const { return ticker_.isActive(); }

    /// After the last pass of a sequence that ends.
    Action onSpriteComplete;

private:
    const Sequence& current() const { return sequences_[current_]; }
    int stepsPerPass() const;
    void show(int step);
    void advance();

    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    Milliseconds played_{};
    Milliseconds lastTick_{};
    Timer ticker_;
};

}  // namespace tavorin

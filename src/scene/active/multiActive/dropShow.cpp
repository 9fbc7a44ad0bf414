/*
 * Plays one drop in fixed steps: the slot rises, the caller's hit runs, one of three effects
 * follows, and the end reports back once. The tap layer sits on the root beside the show, so the
 * end removes both. Timers and the tap lead to the same end, and a flag lets the first one
 * through. A tap counts from the skip time on, which is longer than the slot's rise, so the hit
 * comes before a skip.
 */
#include "scene/active/multiActive/dropShow.h"

#include <memory>

#include "engine/display/image.h"
#include "engine/loop/tween.h"
#include "engine/system/random.h"
#include "gamelib/gMusic.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::multiActive {
namespace {

constexpr double slotRise = 300;
constexpr int rainCopies = 100;
constexpr Point aboveCentre{screen::center.x, 420};

/// The layer, the effects and the end, which runs once however many timers call it.
class Show final : public Group {
public:
    // `times_` reads `show_`, so `show_` has to stay declared before it.
    Show(Group& root, DropShow show) : show_(std::move(show)), times_(dropTimes(show_.animation)) {
        layer_ = root.add(ui::newMaskLayer(0.01), screen::center);
        layer_->onTap({*this, [this] {
                           if (isSkippable_) end();
                       }});
        after(times_.skip, {*this, [this] { isSkippable_ = true; }});
    }

    void start() {
        gMusic().playEffect("drop");
        const Ref<Node> slot = show_.slot;
        // Without a slot there is nothing to raise and the hit comes at once.
        if (!slot) return hit();
        tween::to(*slot, {.y = slot->y - slotRise, .time = 200ms, .onComplete = {*this, [this] { hit(); }}});
    }

    /// Also from a timer that fires after a skip: it finds nothing left to do.
    void end() {
        if (std::exchange(isOver_, true)) return;
        layer_->remove();
        // Copied out first: remove() may free this object, and `show_` with it.
        const Action done = show_.onEnd;
        remove();
        if (done) done();
    }

private:
    void hit() {
        if (isOver_) return;
        if (show_.onHit) show_.onHit(times_.bar);
        switch (show_.animation) {
            case 1: return rain();
            case 2: return pop();
            default: return flyUp();
        }
    }

    void rain() {
        for (int i = 1; i <= rainCopies; ++i) {
            const auto copy = add(newImage(show_.picture), {static_cast<double>(rng().between(1, 700)), 0.0});
            copy->alpha = 0;
            // Doubles as the copy's start time, so the copies fall one after another, 20 ms apart,
            // the last after 2000 ms.
            const Milliseconds fadeIn = 20ms * i;
            // One copy in five sounds as it lands: 1, 6, 11 up to 96, so 20 sounds for 100 copies.
            const bool sounds = i % 5 == 1;
            tween::to(*copy, {.alpha = 1, .time = fadeIn});
            tween::to(*copy, {.y = 1000, .time = 500ms, .delay = fadeIn});
            tween::to(
                *copy,
                {.alpha = 0, .time = 200ms, .delay = fadeIn + 300ms, .onComplete = {*this, [sounds] {
                                                                                        if (sounds)
                                                                                            gMusic().playEffect("rain");
                                                                                    }}});
        }
        // The first copy has fallen after its 20 ms and 500 ms.
        after(520ms + 2000ms, {*this, [this] { end(); }});
    }

    void pop() {
        const auto picture = add(newImage(show_.picture), aboveCentre);
        animations::popIn(*picture);
        gMusic().playEffect("findBeauty");
        after(1000ms, {*this, [this, picture] {
                           animations::popOut(*picture);
                           // Leaves 400 ms for the picture to pop out, so the show ends 1400 ms
                           // after the hit.
                           after(400ms, {*this, [this] { end(); }});
                       }});
    }

    void flyUp() {
        const auto picture = add(newImage(show_.picture), aboveCentre);
        animations::popIn(*picture);
        after(200ms, {*this, [this, picture] {
                          gMusic().playEffect("flyup");
                          // The flight would take 3000 ms, but the picture has faded after 1500 ms
                          // and the show ends there.
                          tween::to(*picture, {.y = -picture->height() / 2, .time = 3000ms});
                          tween::to(
                              *picture,
                              {.alpha = 0, .time = 500ms, .delay = 1000ms, .onComplete = {*this, [this] { end(); }}});
                      }});
    }

    DropShow show_;
    DropTimes times_;
    Ref<Node> layer_;
    bool isSkippable_ = false;
    bool isOver_ = false;
};

}  // namespace

// Each bar time fits within its effect: 2200 ms in the rain's 2520 ms, and 1000 ms in the 1400 ms
// of the pop and the 1700 ms of the flight. Keep the skip time above the slot's 200 ms rise, or a
// tap could end the show before the hit.
DropTimes dropTimes(int animation) {
    // The pop and the flight take as long.
    return animation == 1 ? DropTimes{2200ms, 500ms} : DropTimes{1000ms, 300ms};
}

void playDrop(Group& root, DropShow show) {
    root.add(make<Show>(root, std::move(show)))->start();
}

}  // namespace tavorin::multiActive

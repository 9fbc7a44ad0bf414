/*
 * Shows the claimed seal, either stamped in place or over a cover that blocks the screen. The
 * covered way plays the animation on the cover, reveals the real stamp as it lands, and frees the
 * screen at once or after a hold. `stampWithAwards` builds on this by using the landing to start
 * the rising awards.
 */
#include "gamelib/gUI/claimStamp.h"

#include <algorithm>

#include "engine/display/scenes.h"
#include "engine/display/stage.h"
#include "engine/loop/timers.h"
#include "gamelib/gUI/awardEffect.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "ui/module/maskLayer.h"

namespace tavorin::gUI {

ClaimStamp::ClaimStamp(bool isClaimed) {
    setPicture("assets/image/tip/tip22.png");
    isVisible = isClaimed;
}

void ClaimStamp::stamp(Action onLanded) {
    isVisible = true;
    animations::seal(*this, {.onComplete = std::move(onLanded)});
}

void ClaimStamp::stampOverScreen(Action onLanded) {
    stampUnderCover(0ms, std::move(onLanded), {});
}

void ClaimStamp::stampUnderCover(Milliseconds hold, Action onLanded, Action onFreed) {
    const auto cover = stage().add(newGroup());
    gFunc::KeptTap kept;
    kept.keepFrom(*cover->add(ui::newMaskLayer()));
    // Ties the cover to the stamp, so that a screen closed halfway does not leave the mask on the
    // stage.
    onRemove({*cover, [cover] { cover->remove(); }});
    // The order matters: the cover goes first, then the caller hears of it, and only then is the
    // kept tap made again, with no mask in its way.
    const Action free{*cover, [cover, onFreed, kept] {
                          cover->remove();
                          onFreed();
                          kept.makeAgain();
                      }};
    // The cover owns this, so a stamp that was removed before the call still frees the screen.
    const Action land{*cover, [self = Ref<Node>(this), cover, hold, onLanded, free] {
                          self->isVisible = true;
                          onLanded();
                          if (hold > 0ms) {
                              after(hold, free);
                          } else {
                              free();
                          }
                      }};
    // The seal that comes down belongs to the cover and uses this stamp's picture. The stamp
    // itself becomes visible only in `land`.
    animations::sealEffect(*cover, *this, {.path = std::string(path()), .onListener = land});
}

void ClaimStamp::stampWithAwards(const Awards& awards, AwardsOptions options) {
    // Works out the start at the landing and not at the call, so it follows a stamp that has moved
    // in between.
    const Action rise{*this, [this, awards, from = options.from, onLanded = options.onLanded] {
                          onLanded();
                          // Above the whole screen, so that no list clips them, and gone with it.
                          Node* screen = this;
                          while (screen->parent() && !dynamic_cast<Scene*>(screen)) screen = screen->parent();
                          // If no scene is found on the way up, this is the topmost node, and the
                          // awards are added to it as long as it is a group.
                          if (auto* scene = dynamic_cast<Group*>(screen))
                              scene->add(createAwardFullEffect(awards),
                                         riseWithinScreen(awards, from.value_or(riseStart(awards))));
                      }};
    stampUnderCover(options.hold, rise, options.done);
}

Point ClaimStamp::riseStart(const Awards& awards) const {
    // Just above the seal: rising from its middle, the first award would cross the words on it.
    double halfHeight = 0;
    // These effects are built only to be measured. With the tallest at 60 and the seal's top at
    // 500, the start is 470; without awards it is the seal's top itself.
    for (const AwardTuple& award : awards) halfHeight = std::max(halfHeight, createAwardEffect(award)->height() / 2);
    const Bounds seal = contentBounds();
    return {seal.centre().x, seal.top - halfHeight};
}

Ref<ClaimStamp> newClaimStamp(bool isClaimed, double scale) {
    auto stamp = make<ClaimStamp>(isClaimed);
    stamp->setScale(scale);
    return stamp;
}

}  // namespace tavorin::gUI

#include "gamelib/gUI/claimStamp.h"

#include "engine/display/stage.h"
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
    const auto cover = stage().add(newGroup());
    cover->add(ui::newMaskLayer());
    onRemove({*cover, [cover] { cover->remove(); }});
    // The cover owns this, so a stamp that was removed before the call still frees the screen.
    const Action land{*cover, [self = Ref<Node>(this), cover, onLanded] {
                          cover->remove();
                          self->isVisible = true;
                          onLanded();
                      }};
    animations::sealEffect(*cover, *this, {.path = std::string(path()), .onListener = land});
}

Ref<ClaimStamp> newClaimStamp(bool isClaimed, double scale) {
    auto stamp = make<ClaimStamp>(isClaimed);
    stamp->setScale(scale);
    return stamp;
}

}  // namespace tavorin::gUI

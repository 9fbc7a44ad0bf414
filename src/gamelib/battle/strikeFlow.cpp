/*
 * Runs the round of a fight: slot, picker, request, animation, result card, and back to the slot.
 * strike hands the feature a callback that leads to play, play animates the reply, and the action
 * given to the card calls offerNext, which closes the circle. If the feature does not call back,
 * the round goes no further.
 */
#include "gamelib/battle/strikeFlow.h"

#include "gamelib/battle/servantPicker.h"
#include "gamelib/battle/strikeSource.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/fightAnimation.h"

namespace tavorin {

StrikeFlow::StrikeFlow(Options options) : options_(std::move(options)) {
    // Works on a copy, in which the source and both callbacks are overwritten, so that the slot
    // reports to this flow.
    StrikeSlot::Options look = options_.slot;
    look.source = &options_.source;
    look.onPick = {*this, [this] { openPicker(); }};
    look.onStrike = {*this, [this](int servantID) { strike(servantID); }};
    slot_ = add(make<StrikeSlot>(std::move(look)));
}

void StrikeFlow::offer(int servantID) {
    // With isOnlyFreeShown, a servant of any status but free becomes 0, the empty seat.
    const bool isShown = !options_.isOnlyFreeShown || options_.source.getServantStatus(servantID) == StrikeStatus::free;
    slot_->show(isShown ? servantID : 0);
}

void StrikeFlow::openPicker() {
    if (!options_.pickSound.empty()) gMusic().playEffect(options_.pickSound);
    options_.host.add(make<ServantPicker>({.source = options_.source,
                                           .notice = options_.pickerNotice(),
                                           .listener = {*this, [this](int servantID) { offer(servantID); }}}));
}

void StrikeFlow::strike(int servantID) {
    gMusic().playEffect("start");
    options_.request(servantID, {*this, [this](const StrikePlay& strike) { play(strike); }});
}

void StrikeFlow::play(const StrikePlay& strike) {
    if (strike.isForestalled) return options_.onForestalled();
    slot_->hideForStrike();
    // Holds its own copy of strike, because the animation calls back when the reference may be
    // gone. Any phase but hurt counts as the end and brings the card.
    const auto follow = [this, strike](gUI::StrikePhase phase) {
        if (phase == gUI::StrikePhase::hurt) return strike.onHurt();
        strike.showResult({*this, [this] { offerNext(); }});
    };
    gUI::createFightAnimation({.myObj = slot_->body(),
                               .enemyObj = options_.enemy,
                               .hurtValue = strike.hurtValue,
                               .listener = {*this, follow},
                               .iViewID = options_.viewID});
}

}  // namespace tavorin

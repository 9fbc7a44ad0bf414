/*
 * Builds the place of the next striker and rebuilds it whole on each `show`. The figure, plate and
 * texts go into one tagged group that takes the tap for picking, while the strike button is added
 * to the slot itself. `hideForStrike` strips the slot for the strike, and the next `show` brings
 * everything back.
 */
#include "gamelib/battle/strikeSlot.h"

#include "gamelib/battle/strikeSource.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {
namespace {

Ref<Text> newPickHint() {
    return ui::newStrokeText("點擊選擇門客", {.size = 24, .color = gColor::yellow, .strokeColor = gColor::black});
}

}  // namespace

StrikeSlot::StrikeSlot(Options options) : options_(std::move(options)) {}

void StrikeSlot::show(int servantID) {
    clear();
    // The members still hold the nodes of the last servant after `clear`. Without this reset an
    // empty slot would go on giving out the old figure as `body()`.
    body_ = plate_ = plateTexts_ = btnStrike_ = nullptr;
    const ServantModel* servant = userModel().servant(servantID);
    // An id without a servant is stored as 0, so `servantID()` names only a servant who is shown.
    servantID_ = servant ? servantID : 0;
    const auto seat = insertWithTag("slot", newGroup());
    gFunc::touchRelease(*seat, options_.onPick);
    if (!servant) {
        seat->add(newImage("assets/image/button/btn38.png"));
        seat->add(newPickHint(), {0, 84});
        if (options_.isFrameScaled) seat->setScale(options_.scale);
        return;
    }
    body_ = seat->add(servantFigure::createFullBody(servantID));
    body_->setScale(options_.scale);
    plate_ = seat->add(newImage(options_.platePath), options_.platePlace);
    const auto texts = seat->add(newGroup(), options_.platePlace);
    // Only the number on the plate carries the bonus; the servant's own value is left as it is.
    const Amount value =
        options_.source ? options_.source->shownFightValue(servant->getFightValue()) : servant->getFightValue();
    const std::string shown =
        options_.valueStyle == ValueStyle::large ? numlib::Y(static_cast<double>(value)) : std::to_string(value);
    texts->add(newText("戰斗力：" + shown, {.size = 26, .color = options_.valueColor}), {0, -17});
    texts->add(newPickHint(), {0, 18});
    plateTexts_ = texts;
    btnStrike_ = add(ui::newButton({.image = "assets/image/button/btn37.png",
                                    .onRelease = {*this, [this, servantID] { options_.onStrike(servantID); }}}),
                     options_.strikePlace);
}

void StrikeSlot::hideForStrike() {
    discard(btnStrike_);
    // Null when the last `show` emptied the slot.
    if (plateTexts_) plateTexts_->isVisible = false;
    if (plate_ && options_.isPlateHiddenInStrike) plate_->isVisible = false;
}

}  // namespace tavorin

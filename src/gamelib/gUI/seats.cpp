/*
 * Supplies the header, the seat counter and the purchase dialog of the screens with seats.
 * `offerSeat` only asks; the player's consent leads to `accept`, which checks the gold and starts
 * the request. The toast and `onBought` wait until `buy` runs the action it was given.
 */
#include "gamelib/gUI/seats.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/module/button.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {
namespace {

// The gold is compared when the player agrees, not when the dialog opens, so a change in between
// counts. A price equal to the gold can be paid.
void accept(const SeatOffer& offer) {
    if (offer.price > userModel().data.gold) {
        gotoRecharge();
        return;
    }
    offer.buy({userModel(), [onBought = offer.onBought] {
                   toast("擴建成功！");
                   onBought();
               }});
}

}  // namespace

void offerSeat(const SeatOffer& offer) {
    createItemFrame({.format = AwardTuple::of(PlayerValue::gold, userModel().data.gold),
                     .num = offer.price,
                     .text1 = "是否使用",
                     .text2 = offer.question,
                     .okListener = {userModel(), [offer] { accept(offer); }}});
}

Ref<Group> createSeatsHeader(std::string_view titlePath) {
    auto header = newGroup();
    header->add(newImage("assets/image/bg/bg125.png"), {}, anchor::topLeft)->blockTouches();
    header->add(newImage(titlePath), {screen::center.x, 48});
    header->insertWithTag(
        "btnClose",
        ui::newButton({.image = "assets/image/button/btn8.png", .onRelease = withClick({*header, homeORmap})}),
        {700, 46});
    return header;
}

// The text is empty until `show` is called, which also puts the button in its place.
SeatCount::SeatCount(Color color, Action onExpand)
    : text_(add(ui::newStrokeText("", {.size = 28, .color = color, .strokeColor = gColor::black}))),
      button_(insertWithTag("btnAdd", ui::newButton({.image = "assets/image/button/addSeat.png",
                                                     .onRelease = withClick(std::move(onExpand))}))) {
    animations::breathingScale(*button_);
}

void SeatCount::show(int occupied, int seats) {
    constexpr double buttonOffset = 36;
    text_->setText(fmt::format("當前席位：{}/{}", occupied, seats));
    // The text's width changes with its numbers, so the button is placed anew each time: a right
    // edge at 90 puts it at 126.
    button_->x = text_->bounds().right + buttonOffset;
}

}  // namespace tavorin::gUI

#include "gamelib/gUI/seats.h"

#include <fmt/format.h>

#include "engine/display/image.h"
#include "engine/loop/timers.h"
#include "gamelib/gUI/hubBars.h"
#include "gamelib/gUI/itemFrame.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/textDialog.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "tools/grid.h"
#include "ui/module/button.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {
namespace {

std::string seatName(int seatID) {
    return fmt::format("seat{}", seatID);
}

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

SeatCount::SeatCount(Color color, Action onExpand)
    : text_(add(ui::newStrokeText("", {.size = 28, .color = color, .strokeColor = gColor::black}))),
      button_(insertWithTag("btnAdd", ui::newButton({.image = "assets/image/button/addSeat.png",
                                                     .onRelease = withClick(std::move(onExpand))}))) {
    animations::breathingScale(*button_);
}

void SeatCount::show(int occupied, int seats) {
    constexpr double buttonOffset = 36;
    text_->setText(fmt::format("當前席位：{}/{}", occupied, seats));
    button_->x = text_->bounds().right + buttonOffset;
}

SeatGrid::SeatGrid(const Options& options) : options_(options) {
    every(1000ms, {*this, [this] { tick(); }});
}

void SeatGrid::redrawAll(int seatCount) {
    seatCount_ = seatCount;
    for (int seatID = 1; seatID <= seatCount; ++seatID) redraw(seatID);
}

void SeatGrid::redraw(int seatID) {
    if (const auto old = seat(seatID)) old->remove();
    tickers_.erase(seatID);
    options_.drawSeat(*insertWithTag(seatName(seatID), newGroup(), placeOf(seatID)), seatID);
}

Ref<Group> SeatGrid::seat(int seatID) const {
    return find(seatName(seatID)).as<Group>();
}

Point SeatGrid::placeOf(int seatID) const {
    return layout::gridOffset(seatID - 1, 2, options_.pitch) - Point(options_.pitch.width / 2, 0);
}

void SeatGrid::countDown(int seatID, std::int64_t seconds, Callback<void(std::int64_t)> show) {
    show(seconds);
    tickers_.insert_or_assign(seatID, Ticker{seconds, std::move(show)});
}

void SeatGrid::tick() {
    std::vector<int> ended;
    for (auto& [seatID, ticker] : tickers_) {
        ticker.show(--ticker.seconds);
        if (ticker.seconds <= 0) ended.push_back(seatID);
    }
    for (const int seatID : ended) redraw(seatID);
}

}  // namespace tavorin::gUI

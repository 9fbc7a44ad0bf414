/*
 * Draws the seats as a scrolling column of rows and reports taps on them through the two callbacks
 * in its options. refreshScrollView rebuilds the rows, sets the scroll size and places the light;
 * setLight, scrollToSeat and showTrained then work from the seat number alone, since placeOf gives
 * the place of each row. The rows live in a group of their own, so clearing them leaves the light
 * and the rising tips in place.
 */
#include "scene/home/child/seatList.h"

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "model/userModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::children {
namespace {

constexpr double rowSpacing = 85;

// The middle of a seat's row: seat 1 lies at 42.5 and seat 3 at 212.5.
Point placeOf(int seat) {
    return {screen::center.x, (seat - 0.5) * rowSpacing};
}

void describe(Group& row, ChildModel& child) {
    // The caller's list may have been taken a while ago, so vitality is brought up to date before
    // it is written out.
    ChildViewModel::calTrainTime(child);
    const TextStyle style{.size = 26, .color = Color::of(child.sex == Sex::boy ? 0xa0d3e8 : 0xfe8e9c)};
    if (child.nickName.empty()) {
        // The dark red needs a light ground.
        row.add(ui::newSprite9Image("assets/image/image9/image85.png", {160, 48}, 20), {-325, 0}, anchor::left);
        row.add(newText("請大人賜名", {.size = 26, .color = Color::of(0xc40d00)}), {-310, 0}, anchor::left);
    } else {
        row.add(newText(child.nickName, style), {-310, 0}, anchor::left);
    }
    row.add(newText(fmt::format("等級:{}/{}", child.lv, child.getMaxLV()), style), {-70, 0}, anchor::left);
    const std::string vitality = fmt::format("活力:{}/{}", child.trainTimes, userModel().getVitalityMax());
    // A child at its highest level shows that it awaits the examination, in place of its vitality.
    row.add(newText(ChildViewModel::isGrown(child) ? "等待科舉" : vitality, style), {180, 0}, anchor::left);
}

}  // namespace

SeatList::SeatList(const Options& options)
    : ScrollView({.size = {screen::width, 470}, .padding = {.bottom = 80}}), options_(options) {
    rows_ = add(newGroup());
    light_ = add(newImage("assets/image/other/xuanzhongzt_1.png"));
}

void SeatList::refreshScrollView(const ChildViewModel::Minors& minors, int selectedSeat) {
    const int seatCount = ChildViewModel::getSeatCount();
    rows_->clear();
    for (int seat = 1; seat <= seatCount; ++seat) {
        // The seat is captured by value, so each row reports its own number. Free seats can be
        // selected too.
        Group& row = addRow(seat, "assets/image/bg/bg156.png", {*this, [this, seat] { options_.onSelect(seat); }});
        if (seat <= std::ssize(minors)) {
            describe(row, *minors[seat - 1]);
        } else {
            row.add(newText("空閑", {.size = 26, .color = Color::of(0xbbbdc0)}));
        }
    }
    // The offer takes the place after the last seat, and is left out once no further seat has a
    // price.
    if (const std::optional<Amount> price = ChildViewModel::getNextSeatPrice()) {
        addRow(seatCount + 1, "assets/image/bg/bg169.png", {*this, [this, price] { options_.onExtend(*price); }})
            .add(ui::newStrokeText("點擊擴建子嗣席位",
                                   {.size = 24, .color = Color::of(0xfbeddc), .strokeColor = gColor::black}));
    }
    // The offer row counts as well: five seats and an offer make 6 rows, 510 high.
    setScrollSize({0, rows_->numChildren() * rowSpacing});
    setLight(selectedSeat);
}

// The row is owned by rows_, so the returned reference holds only until the next refresh clears
// them.
Group& SeatList::addRow(int seat, std::string_view background, Action onRelease) {
    Group& row = *rows_->insertWithTag(fmt::format("seat{}", seat), newGroup(), placeOf(seat));
    row.add(newImage(background));
    row.onTap(gUI::withClick(std::move(onRelease)));
    return row;
}

void SeatList::setLight(int seat) {
    light_->setPosition(placeOf(seat));
    // Hidden for a number past the last seat, so the light never marks the row that offers a new
    // one.
    light_->isVisible = seat <= ChildViewModel::getSeatCount();
}

void SeatList::scrollToSeat(int seat) {
    // Brings the seat's row to the top as far as the scroll range allows: seat 1 asks for 0 and
    // seat 4 for -255.
    scrollToPosition({.y = withinRange({0, (1 - seat) * rowSpacing}).y, .time = 200ms});
}

void SeatList::showTrained(int seat, bool hasRisen) {
    gMusic().playEffect("up_success");
    // Added to the list and not to the row, because the refresh that follows a training clears the
    // rows while the tip is still rising.
    const auto tip = add(newImage(hasRisen ? "assets/image/tip/tip133.png" : "assets/image/tip/tip134.png"),
                         placeOf(seat) - Point(150, 0));
    animations::riseAndFade(*tip, 50);
}

}  // namespace tavorin::children

/*
 * Builds the search pop-up and runs the search typed into it. `search` checks the text and hands
 * it to the subclass's `inquire`, which may answer later through `showResult`; the go button then
 * leads to the subclass's `go`. `isClosed_` links the last two steps: it is taken from the result,
 * turned on when the countdown ends, and read when the button is pressed.
 */
#include "gamelib/gUI/playerLookup.h"

#include "engine/input/keyboard.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gFunc/formats.h"
#include "gamelib/gUI/boxes.h"
#include "gamelib/gUI/commonButton.h"
#include "gamelib/gUI/rankList.h"
#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr double linePitch = 40;
constexpr double lineSize = 26;

Ref<Node> newButton(std::string text, Action action) {
    return createCommonButton({.text = std::move(text), .btnType = 36, .onRelease = withClick(std::move(action))});
}

}  // namespace

Ref<ui::InputField> newPlayerNumberField() {
    return ui::newInputField({.width = 480,
                              .height = 55,
                              .textColor = gColor::lightWhite,
                              .holder = "請輸入玩家編號",
                              .size = 30,
                              .align = Align::center});
}

PlayerLookup::PlayerLookup(Options options) : Popup(0.7), options_(std::move(options)) {
    const auto box = panel().add(createCommonBox(650, 750));
    box->addTitle(options_.titlePath);
    box->btnClose->onRelease = closeAction();

    box->add(newImage(options_.inputCaptionPath), {0, -290});
    box->add(newImage("assets/image/box/box91.png"), {0, -225});
    field_ = box->add(newPlayerNumberField(), {0, -229});
    box->add(newButton("查詢", {*this, [this] { search(); }}), {0, -140});

    box->add(newImage(options_.resultCaptionPath), {0, -45});
    box->add(ui::newSprite9Image("assets/image/box/box92.png", {587, 350}), {0, 165});
    lines_ = box->add(newGroup(), {-200, 40});
    goButton_ = box->add(newButton("前往", {*this, [this] { goUnlessClosed(); }}), {0, 285});
    // With no result yet there is nowhere to go, so the button waits for `showResult`.
    goButton_->isVisible = false;
    popIn();
}

void PlayerLookup::search() {
    keyboard().setFocus();
    // The old result goes before the number is checked, so a refused number does not leave the
    // previous player's gathering on show with a working button.
    lines_->clear();
    goButton_->isVisible = false;

    const std::string number = field_->text();
    if (number == std::to_string(userModel().data.userID)) {
        toast(options_.ownNumberRefusal);
    } else if (gFunc::isCheck(number)) {
        inquire(number);
    } else {
        toast("玩家編號錯誤！");
    }
}

void PlayerLookup::showResult(const Result& result) {
    // Clears again, because two searches may both be answered before a third begins.
    lines_->clear();
    goButton_->isVisible = true;
    isClosed_ = result.isClosed;

    // Two lines stand at 0 and 40, which puts the countdown at 80.
    double y = 0;
    for (const Line& line : result.lines) {
        lines_->add(createLabelledValue(line.label, line.value, line.valueColor), {0, y});
        y += linePitch;
    }
    const auto label = lines_->add(newText(result.countdownLabel, {.size = lineSize}), {0, y}, anchor::left);
    const auto clock =
        lines_->add(newText("", {.size = lineSize, .color = gColor::green}), {label->width(), y}, anchor::left);
    gFunc::countDown({.text = clock,
                      .stages = {{.end = result.endTime, .onEnd = {*this, [this] { isClosed_ = true; }}}},
                      .isCallback = true});
}

void PlayerLookup::goUnlessClosed() {
    // Checked at the press, since a gathering that was open when found may have ended while on
    // show.
    if (isClosed_) {
        toast(options_.closedRefusal);
        return;
    }
    go();
}

}  // namespace tavorin::gUI

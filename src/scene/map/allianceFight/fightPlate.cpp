/*
 * Builds the plate with the fight days and countdown, the text of the days, the top decoration and
 * the figure with its speech bubble. The plate's label and time share one line until showEnded()
 * replaces both with a single centred text. The bubble keeps its words in a group of their own, so
 * they can be exchanged without touching its picture or tap handler.
 */
#include "scene/map/allianceFight/fightPlate.h"

#include "gamelib/gColor.h"
#include "gamelib/gFunc/countdown.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Size plateSize{480, 110};
constexpr double labelRight = 40;
constexpr Point figurePlace{-170, 0};
constexpr Point bubblePlace{150, -230};
constexpr double bubbleTextWidth = 320;

}  // namespace

// The days keep the order in which they are given. An empty list gives "開戰時間：（每周開戰）".
std::string fightDaysText(const std::vector<int>& days) {
    std::string text;
    for (const int day : days) {
        if (!text.empty()) text += "，";
        text += AllianceFightViewModel::dayName(day);
    }
    return "開戰時間：（每周" + text + "開戰）";
}

void addTopDecoration(Group& page) {
    page.add(newImage("assets/image/bg/bg58.png", {screen::width, 240}), {screen::center.x, 120})->rotation = 180;
}

DatePlate::DatePlate(const std::optional<std::vector<int>>& days, std::string label) {
    // Without days the plate is 70 high instead of 110, and the countdown moves from 22 below the
    // middle to the middle itself.
    add(newImage("assets/image/scene/alliance/other/datePlate.png",
                 days ? plateSize : Size{plateSize.width, plateSize.height - 40}));
    const TextStyle style{.size = 24, .color = gColor::yellow3};
    const double countY = days ? 22 : 0;
    if (days) add(newText(fightDaysText(*days), style), {0, -22}, anchor::center);
    // Label and time meet at x 40: the label ends there and the time starts there, so neither
    // shifts when the time's width changes.
    label_ = add(newText(label, style), {labelRight, countY}, anchor::right);
    time_ = add(newText("", style), {labelRight, countY}, anchor::left);
}

void DatePlate::countTo(GameTime end, Action onEnd) {
    gFunc::countDown({.text = time_, .stages = {{.end = end, .onEnd = std::move(onEnd)}}, .isCallback = true});
}

void DatePlate::showEnded(const std::string& text) {
    label_->setText(text);
    label_->setAnchor(anchor::center);
    label_->x = 0;
    // hasEnded() reads this visibility, so hiding the time also marks the plate as ended.
    time_->isVisible = false;
}

FigureBubble::FigureBubble(std::string_view figure) {
    // `onTap` is looked up at the moment of the tap, so the owner can set or replace it after
    // construction.
    const Action tap = gUI::withClick({*this, [this] { onTap(); }});
    figure_ = add(newImage(figure), figurePlace);
    gFunc::setTap(*figure_, tap, {.pressedScale = 1});
    bubble_ = add(newGroup(), bubblePlace);
    const auto plate = bubble_->add(newImage("assets/image/scene/alliance/other/bubbleFight.png"));
    gFunc::touchRelease(*plate, tap);
    words_ = bubble_->add(newGroup());
    animations::breathingScale(*bubble_, {.hideScale = 0.95});
}

void FigureBubble::setTexts(const std::vector<ui::TextPiece>& texts) {
    words_->clear();
    const auto text = words_->add(ui::newMultiText(
        {.texts = texts, .size = 22, .width = bubbleTextWidth, .yDis = 3, .defaultColor = gColor::yellow3}));
    text->x = -bubbleTextWidth / 2;
    // Read after the text is built, since the height depends on wrapping. A height of 60 gives y
    // -38, which centres the text on -8.
    text->y = -8 - text->height() / 2;
}

void FigureBubble::pop() {
    animations::popIn(*bubble_, {.noMask = true});
}

}  // namespace tavorin::allianceFight

/*
 * Draws one fighter and animates its value, streak and plan percentage. The text starts at the
 * value before bonuses, and later calls count it up or down from there. Two numbers carry that
 * state: target_ jumps to the new value at once, while shown_ follows the animation. Calls that
 * take a callback report back by timer, so the playback can chain its steps.
 */
#include "scene/map/allianceFight/fighterFigure.h"

#include <cmath>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/numImg.h"
#include "tools/animations.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

constexpr double bodyScale = 0.7;
constexpr double barY = 190;
constexpr double comboY = -180;
constexpr Milliseconds countTime = 700ms;

}  // namespace

FighterFigure::FighterFigure(const FighterSnapshot& fighter, int iType)
    : iType_(iType),
      initBlood_(fighter.initBlood),
      maxBlood_(fighter.maxBlood),
      target_(fighter.initBlood),
      shown_(static_cast<double>(fighter.initBlood)) {
    // Added before the body so that the streak is drawn behind it.
    gCombo = add(newGroup());
    imgRole = add(servantFigure::createFullBody(fighter.servantID));
    imgRole->setScale(bodyScale);
    const bool isLeft = iType == 1;
    const double plateHeight = isLeft ? 55 : 80;
    // Places plates of either height with their lower edge 38 above the bar's centre: 190 - 38 -
    // 27.5 = 124.5 on the left, 190 - 38 - 40 = 112 on the right.
    const double plateY = barY - 38 - plateHeight / 2;
    add(ui::newSprite9Image(isLeft ? "assets/image/image9/image74.png" : "assets/image/image9/image100.png",
                            {300, plateHeight}, isLeft ? 10 : 20),
        {0, plateY});
    add(newText(fighter.nickName, {.size = 24, .color = isLeft ? gColor::blue1 : gColor::deepYellow}), {0, plateY},
        anchor::center);
    // Full at first, unless there is no value at all.
    bar_ =
        add(make<BloodBar>(BloodBar::Options{.value = maxBlood_ > 0 ? 100.0 : 0.0, .width = 304, .trailTime = 500ms}),
            {0, barY});
    txtProgressValue = add(ui::newStrokeText(numlib::Y(static_cast<double>(initBlood_)),
                                             {.size = 24, .color = gColor::white, .strokeColor = gColor::black}),
                           {0, barY}, anchor::center);
    gAttach = add(newGroup(), {txtProgressValue->width() / 2 + 10, barY});
    animations::upDownAction(*gAttach);
}

void FighterFigure::refreshCombo(int n) {
    gCombo->clear();
    if (n <= 0) return;
    const auto backing = gCombo->add(newImage("assets/image/bg/bg4.png"), {0, comboY});
    backing->alpha = 0.86;
    if (iType_ == 1) backing->xScale = -1;
    const auto number = gCombo->add(gUI::createNumImg(std::to_string(n), {.imgType = 20}), {-50, comboY});
    // Placed from the number's width, so the caption moves along when the streak gains a digit.
    gCombo->add(newImage("assets/image/tip/tip60.png"), {number->x + number->width() + 45, comboY});
}

void FighterFigure::countTo(Amount value) {
    target_ = value;
    // Starts from the number last shown, not from the previous target, so a count begun during
    // another does not jump.
    animations::changeValue(*txtProgressValue,
                            {.fromValue = shown_,
                             .toValue = static_cast<double>(value),
                             .time = countTime,
                             .onChange = {*this, [this](double shown) {
                                              shown_ = shown;
                                              txtProgressValue->setText(numlib::Y(std::floor(shown)));
                                          }}});
}

void FighterFigure::animationsBoold(Amount value, Action done) {
    countTo(value);
    // The bars take the share of the value the figure was made with; a value of 0 leaves them empty.
    bar_->setValue(BloodBar::shareOf(value, maxBlood_) * 100);
    // This delay is shorter than countTime: done runs after 500 ms while the text counts for 700
    // ms. getCurBlood() already returns the final value by then.
    after(500ms, {*this, [done] { done(); }});
}

void FighterFigure::showPlanBlood(double percent) {
    gAttach->clear();
    // The old percentage is cleared first, so 0 simply removes it.
    if (percent == 0) return;
    const bool isRise = percent > 0;
    const auto icon = gAttach->add(
        newImage(isRise ? "assets/image/scene/alliance/other/add.png" : "assets/image/scene/alliance/other/sub.png"),
        {0, 0}, anchor::left);
    gAttach->add(newText((isRise ? "+" : "") + numlib::text(percent) + "%",
                         {.size = 22, .color = isRise ? gColor::green : gColor::yellow}),
                 {icon->width() + 4, 0}, anchor::left);
    animations::zoomObject(*txtProgressValue);
}

void FighterFigure::changeAlliance(double bonus, Action done) {
    // The bonus applies to the starting value and the fraction is cut off: 1001 with 10 gives
    // 1101.
    const auto target = static_cast<Amount>((1 + bonus / 100) * static_cast<double>(initBlood_));
    // Without a rise, done runs before this method returns, so callers must be ready for an
    // immediate callback. Otherwise it waits for the full count.
    if (target <= target_) return done();
    countTo(target);
    animations::zoomObject(*txtProgressValue);
    after(countTime, {*this, [done] { done(); }});
}

}  // namespace tavorin::allianceFight

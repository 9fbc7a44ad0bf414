/*
 * Draws one chest of the exile scene, either empty or with a servant inside who speaks in a
 * bubble. The constructor stacks the layers from back to front: chest, servant, lid, plate, and
 * then status and bubble. Lid and status are changed later through separate methods, and the
 * status and bubble exist only when there is a servant.
 */
#include "scene/map/exile/chest.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/taps.h"
#include "model/servantModel.h"
#include "scene/map/exile/exileViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::exile {
namespace {

constexpr double lidLift = 220;
constexpr Point platePlace{0, 150};
constexpr Point statusPlace{0, 196};

}  // namespace

Ref<Node> newPicture(std::string_view name) {
    return newImage(fmt::format("assets/image/scene/exile/{}.png", name));
}

Chest::Chest(int servantID, Action onTap) {
    add(newPicture("chest"));
    // Id 0 stands for an empty chest, which is tappable as a whole. The early return leaves
    // `status_`, `bubble_` and `words_` unset, so methods that use them need a chest with a
    // servant.
    if (servantID == 0) {
        addLid();
        addPlate("未流放", gColor::gray);
        gFunc::setTap(*this, std::move(onTap), {.pressedScale = 0.95});
        return;
    }
    addServant(servantID, onTap);
    addLid();
    addPlate(ServantModel::getName(servantID), gColor::deepYellow);
    add(newImage("assets/image/image9/image65.png", {320, 40}), statusPlace);
    status_ = add(newText("", {.size = 24, .color = gColor::green}), statusPlace);
    addBubble();
}

void Chest::addServant(int servantID, const Action& onTap) {
    const auto figure = add(newContainer({200, 280}))->add(servantFigure::createFullBody(servantID));
    // The resting scale is 0.55, so the pressed scale of 0.5 below is only a slight shrink.
    figure->setScale(0.55);
    gFunc::setTap(*figure,
                  gUI::withClick({*this,
                                  [this, onTap] {
                                      speak();
                                      onTap();
                                  }}),
                  {.pressedScale = 0.5});
}

void Chest::addLid() {
    lid_ = add(newGroup());
    lid_->add(newPicture("lid"), {}, anchor::right);
    // One picture serves for both halves: anchored at the same edge, the second is mirrored across
    // it.
    lid_->add(newPicture("lid"), {}, anchor::right)->xScale = -1;
}

void Chest::addPlate(std::string_view name, Color color) {
    add(newPicture("plate"), platePlace);
    add(newText(name, {.size = 26, .color = color}), platePlace);
}

void Chest::addBubble() {
    bubble_ = insertWithTag("bubble", newGroup(), {0, -160});
    bubble_->isVisible = false;
    bubble_->add(newPicture("bubble"));
    words_ = bubble_->add(newText("", {.size = 24, .color = gColor::deepCoffee}), {0, -8});
    bubble_->onTap(gUI::withClick({*this, [this] { speak(); }}));
    // A random wait of up to 12 seconds keeps chests built together from all speaking at once. It
    // fires once; later words come from taps.
    after(Milliseconds(rng().between(0, 12'000)), {*this, [this] { speak(); }});
}

void Chest::speak() {
    words_->setText(getServantText());
    // A fade left over from earlier words would go on dimming the bubble and then hide the new
    // ones. Alpha and scale are reset because that fade or an unfinished pop-in may have changed
    // them.
    tween::cancel(*bubble_);
    bubble_->isVisible = true;
    bubble_->alpha = 1;
    bubble_->setScale(1);
    animations::popIn(*bubble_, {.noMask = true});
    const Action hide{*this, [this] { bubble_->isVisible = false; }};
    // The words stay for 3 seconds and fade for 0.7, so the bubble is hidden 3.7 seconds after
    // speaking.
    tween::to(*bubble_, {.alpha = 0, .time = 700ms, .delay = 3000ms, .onComplete = hide});
}

void Chest::moveLid(bool isOpen, Milliseconds time) {
    // The target is absolute, so repeating a call does not move the lid further; negative y is up.
    tween::to(*lid_, {.y = isOpen ? -lidLift : 0, .time = time});
}

std::string Chest::remainingText(std::int64_t seconds) {
    // Exactly one day still uses the first format; only longer times go to `parseToDay`.
    return "倒計時：" + (seconds <= timelib::secondsPerDay ? timelib::format(seconds) : timelib::parseToDay(seconds));
}

void Chest::showFinished() {
    animations::breathingAlpha(*add(newPicture("done"), statusPlace), {.showAlpha = 1, .hideAlpha = 0.4});
    status_->setText("已完成");
    // The picture has just been added at the same place and would otherwise cover the text.
    status_->toFront();
}

}  // namespace tavorin::exile

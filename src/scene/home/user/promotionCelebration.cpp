/*
 * Plays the promotion ceremony as a chain of tweens: the layout fades in, the scroll unrolls, and
 * the new robe and stamp replace the old. The constructor first builds both figures, both stamps
 * and the text, since the later stages only move or reveal what is already in place. The tap that
 * closes it is wired in the last stage.
 */
#include "scene/home/user/promotionCelebration.h"

#include <fmt/format.h>

#include "gamelib/figures/playerFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "scene/home/user/userViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::profile {

PromotionCelebration::PromotionCelebration(const OfficeRow& office, Action done) : done_(std::move(done)) {
    // Opaque, so that none of the screen beneath shows through the ceremony.
    shade_ = add(ui::newMaskLayer(1));
    const auto layout = add(ui::load("assets/json/user/userUpEffect.json"));
    back_ = layout->f("gBack");
    // The channel is captured as the effect starts, so removing this node stops the ceremony's own
    // music and no other channel.
    onRemove({*this, [channel = gMusic().playEffect("up_bgm")] { gMusic().stopChannel(channel); }});

    animations::circle(*back_->f<Node>("imgRoleBg"), 25s);
    addFigures(office.officeLV);
    writeScroll(office);
    animations::seal(*back_->f<Node>("imgTitle"));
    tween::from(*layout, {.alpha = 0, .onComplete = {*this, [this] { unroll(); }}});
}

// Takes the office left behind to be level - 1, so level 5 shows offices 4 and 5. Old and new
// share one place, and the new ones stay nearly transparent or hidden until invest().
void PromotionCelebration::addFigures(int level) {
    const auto addFigure = [&](int officeLV) {
        const auto figure =
            back_->f("gRole")->add(playerFigure::createBody({playerFigure::ownLook().figureID, officeLV}));
        figure->setScale(1.2);
        return figure;
    };
    const auto addStamp = [&](int officeLV) {
        return back_->add(newOptionalImage(fmt::format("assets/image/office/name1/{}.png", officeLV)),
                          back_->f<Node>("imgOfficeNameBg")->position());
    };
    addFigure(level - 1);
    newFigure_ = addFigure(level);
    newFigure_->alpha = 0.01;
    oldStamp_ = addStamp(level - 1);
    newStamp_ = addStamp(level);
    newStamp_->isVisible = false;
}

void PromotionCelebration::writeScroll(const OfficeRow& office) {
    const auto scroll = back_->f("gContent");
    scroll->add(newOptionalImage(fmt::format("assets/image/office/up_title/{}.png", office.officeLV)), {0, -165});
    double y = -115;
    for (const Benefit& benefit : benefitsOf(office, BenefitList::celebration)) {
        const auto line = ui::newMultiText({.texts = {benefit.label, {benefit.value, gColor::red}, benefit.unit},
                                            .size = 26,
                                            .defaultColor = gColor::black});
        // The exchange hands over the present y and then moves it on, so the lines stand at -115,
        // -63, -11 and so on.
        scroll->add(line, {-190, std::exchange(y, y + 52)});
    }
    // The mask is a child of the scroll, hence the subtraction: it starts level with the roller.
    scroll->setMask(ui::kitMask).x = back_->f<Node>("gContentR")->x - scroll->x;
}

// Sends the roller to its mirror image about the scroll and drags the mask along. With the scroll
// at 300 and the roller at 100, the roller ends at 500 and the mask goes from -200 to 200.
void PromotionCelebration::unroll() {
    const auto scroll = back_->f("gContent");
    const auto roller = back_->f<Node>("gContentR");
    tween::to(*roller, {.x = 2 * scroll->x - roller->x,
                        .time = 1000ms,
                        .delay = 500ms,
                        .onUpdate = {*this, [scroll, roller] { scroll->mask()->x = roller->x - scroll->x; }},
                        .onComplete = {*this, [this] { invest(); }}});
}

void PromotionCelebration::invest() {
    tween::to(*newFigure_, {.alpha = 1, .time = 1000ms});
    oldStamp_->isVisible = false;
    newStamp_->isVisible = true;
    animations::seal(*newStamp_);
    animations::seal(*back_->f<Node>("imgOfficeNameBg"));
    // Set only now, so a tap during the fade or the unrolling does not close the ceremony.
    shade_->onTap(gUI::withClick({*this, [this] {
                                      remove();
                                      done_();
                                  }}));
}

}  // namespace tavorin::profile

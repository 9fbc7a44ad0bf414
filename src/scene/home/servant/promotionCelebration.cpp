/*
 * Plays the celebration of a promotion as a timed chain. The constructor builds the picture from
 * the grade the servant already has, then popIn leads to changeBadge, which fades the former badge
 * if there is one, and on to stampBadge. Only after the stamp does canClose_ let a tap through to
 * the closing steps.
 */
#include "scene/home/servant/promotionCelebration.h"

#include <fmt/format.h>

#include "data/serverData.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/awardTexts.h"
#include "gamelib/gMusic.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin::servants {
namespace {

// Above this grade there is a former badge to replace: at grade 3 badge 2 fades first, while at
// grade 2 the new badge is stamped at once.
constexpr int firstPromotedHonor = 2;
constexpr Point badgePlace{545, 500};

Ref<Node> newGradePicture(std::string_view folder, int honorID) {
    return newOptionalImage(fmt::format("assets/image/servant/{}/{}.png", folder, honorID));
}

}  // namespace

// The servant is read only during construction. The channel of the fanfare is kept so that close
// can stop it.
PromotionCelebration::PromotionCelebration(const ServantModel& servant)
    : Popup(0.7), honorID_(servant.honorID), fanfare_(gMusic().playEffect("up_bgm")) {
    constexpr Point titlePlace{375, 300};
    panel().add(newImage("assets/image/bg/bg135.png"), screen::center);
    panel().add(newImage("assets/image/tip/tip82.png"), titlePlace);
    panel().add(particleLoader::newEmitter("assets/particle/3.json"), titlePlace);
    addPortrait(servant);

    // The servant's grade is already the new one, so a servant now at 4 is compared with row 3. If
    // either row is absent, the gains are left out.
    const ServantHonorRow* before = serverData().row<ServantHonorRow>(honorID_ - 1);
    if (const ServantHonorRow* now = servant.getHonorConfig(); before && now) addGains(*before, *now);
    if (honorID_ > firstPromotedHonor) oldBadge_ = panel().add(newGradePicture("honor", honorID_ - 1), badgePlace);

    shade().onTap({*this, [this] { close(); }});
    popIn({*this, [this] { after(100ms, {*this, [this] { changeBadge(); }}); }});
}

void PromotionCelebration::addPortrait(const ServantModel& servant) {
    constexpr Point cardPlace{375, 520};
    constexpr Point namePlace{375, 700};
    panel().add(newGradePicture("cardBg", honorID_), cardPlace);
    panel().add(servantFigure::createHalfBody(servant.servantID), cardPlace + Point(0, 4));
    panel().add(newImage("assets/image/bg/bg136.png"), namePlace);
    panel().add(servantFigure::createImageName(servant.servantID, "name"), namePlace)->setScale(1.5);
}

void PromotionCelebration::addGains(const ServantHonorRow& before, const ServantHonorRow& now) {
    // Each line moves the place down by 52, giving y of 775, 827, 879 and 931.
    Point place{150, 775};
    const auto addLine = [&](const char* label, const std::string& value) {
        panel().add(ui::newMultiText({.texts = {label, {value, gColor::green}}, .size = 28, .width = 520}), place);
        place.y += 52;
    };
    addLine("門客身份：", fmt::format("{}→{}", before.name, now.name));
    addLine("等級上限：", fmt::format("{}級→{}級", before.maxServantLV, now.maxServantLV));
    addLine("書籍上限：", fmt::format("{}級→{}級", before.maxBookLV, now.maxBookLV));
    addLine("提拔獎勵：", gFunc::getAwardToStr(now.rewardFormat));
}

void PromotionCelebration::changeBadge() {
    if (!oldBadge_) return stampBadge();
    tween::to(*oldBadge_, {.alpha = 0, .time = 1000ms, .onComplete = {*this, [this] { stampBadge(); }}});
}

void PromotionCelebration::stampBadge() {
    animations::seal(*panel().add(newGradePicture("honor", honorID_), badgePlace));
    // With a former badge, taps count from 100 + 1000 + 500 = 1600 ms after popIn calls back;
    // without one, from 600 ms.
    after(500ms, {*this, [this] { canClose_ = true; }});
}

void PromotionCelebration::close() {
    // Taking the flag back lets just one tap through, so a second tap during the fade cannot start
    // the closing again.
    if (!std::exchange(canClose_, false)) return;
    gMusic().stopChannel(fanfare_);
    gMusic().playEffect("button");
    tween::to(shade(), {.alpha = 0, .time = 100ms});
    popOut();
}

}  // namespace tavorin::servants

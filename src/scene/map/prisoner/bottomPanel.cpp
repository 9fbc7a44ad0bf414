#include "scene/map/prisoner/bottomPanel.h"

#include <fmt/format.h>

#include <array>

#include "engine/system/random.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/popup.h"
#include "scene/map/prisoner/prisonerFigure.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::prison {
namespace {

constexpr double prestigeY = 1236;
constexpr std::array advice = {"今日犯人已全部教育完畢！大人可通關更多關卡來抓捕更多犯人！",
                               "通關的關卡越多，每日獲得的名望就越多。", "教育的犯人不同，獲得的獎勵也會有所不同。"};

}  // namespace

BottomPanel::BottomPanel(Ref<PrisonerViewModel> model, Action onEducate)
    : model_(std::move(model)), onEducate_(std::move(onEducate)) {}

void BottomPanel::refresh() {
    clear();
    addPrestige();
    if (const Prisoner* prisoner = model_->current()) return addPrisonerControls(*prisoner);
    addAdvice();
}

void BottomPanel::hideNamePlate() {
    isNamePlateHeld_ = true;
    discard(namePlate_);
}

void BottomPanel::addPrestige() {
    const Amount output = model_->dailyOutput();
    add(newRect({690, 56}, gColor::black), {screen::center.x, prestigeY})->setStroke(gColor::hex("624c42"), 2);
    const std::string held = fmt::format("{}/{}", model_->prestige, 2.0 * output);
    add(ui::newMultiText({.texts = {"當前名望：", {held, gColor::deepYellow}}, .size = 26}), {52, prestigeY},
        anchor::left);
    add(ui::newMultiText({.texts = {"每日產出：", {std::to_string(output), gColor::deepYellow}, "名望"}, .size = 26}),
        {698, prestigeY}, anchor::right);
}

void BottomPanel::addPrisonerControls(const Prisoner& prisoner) {
    namePlate_ = add(newGroup(), {screen::center.x, 350});
    namePlate_->add(newImage("assets/image/bg/bg140.png"))->rotation = 180;
    namePlate_->add(newOptionalImage(fmt::format("assets/image/map/nac_name1/{}.png", model_->prisonerID)));
    if (isNamePlateHeld_) tween::from(*namePlate_, {.alpha = 0, .time = 1000ms, .delay = 3000ms});

    const auto hint = add(newImage("assets/image/tip/tip75.png"), {PrisonerFigure::place.x, 580});
    hint->isVisible = model_->prestige >= prisoner.needPrestige;
    animations::upDownAction(*hint);
    insertWithTag("prisoner", newSensor({280, 400}), PrisonerFigure::place)->onTap(onEducate_);
}

void BottomPanel::addAdvice() {
    gMusic().playEffect("button");
    const auto bubble = insertWithTag("advice", newGroup(), {350, 560});
    const auto picture = bubble->add(newImage("assets/image/chat/chat4.png", {420, 180}));
    picture->xScale = -1;
    advice_ = rng().between(0U, advice.size() - 1);
    const auto words = bubble->add(newText(advice[advice_], {.size = 26, .color = gColor::yellow, .width = 340}));
    bubble->onTap(gUI::withClick({*bubble, [this, bubble, words] {
                                      advice_ = (advice_ + rng().upTo(advice.size() - 1)) % advice.size();
                                      words->setText(advice[advice_]);
                                      animations::popIn(*bubble);
                                  }}));
}

}  // namespace tavorin::prison

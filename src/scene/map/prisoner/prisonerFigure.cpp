#include "scene/map/prisoner/prisonerFigure.h"

#include <array>

#include "engine/system/random.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/typewriter.h"
#include "sdks/sdk.h"
#include "ui/ui.h"
#include "util/text.h"

namespace tavorin::prison {
namespace {

constexpr Milliseconds typingTime = 50ms;
constexpr std::array remorse = {"我一定好好反思自己\n的過錯。   ", "哎~早知今日，何必\n當初。    ",
                                "為自己當初的所作所\n為悔恨不已！", "得家財萬貫，如今也\n是過眼云煙。",
                                "悔不當初，如今親友\n皆散！"};

}  // namespace

PrisonerFigure::PrisonerFigure(bool isSpecial) {
    const std::string stem = std::string("assets/image/otherRole/prisoner/") + (isSpecial ? "role4" : "role1");
    const Point at = isSpecial ? place + Point(114, -58) : place;
    atRest_ = add(newImage(stem + ".png"), at);
    struck_ = add(newImage(stem + "_over.png"), at);
    showStruck(false);
}

void PrisonerFigure::speak() {
    const std::string_view line = rng().pick(remorse);
    const auto bubble = add(newGroup(), {place.x, 450});
    bubble->add(newImage("assets/image/otherRole/prisoner/speech.png"));
    const auto words = make<gUI::Typewriter>(ui::StrokeTextOptions{.size = 28, .color = gColor::deepCoffee});
    words->setEchoes({});
    bubble->add(words, {-130, -48}, anchor::topLeft)->type(line, typingTime);
    after(typingTime * (common::ulen(line) + 1), {*bubble, [bubble] { bubble->remove(); }});
}

void PrisonerFigure::hit(bool isOneKey, Action onDone) {
    const bool isWhip = sdk().isOpenPrisonerAction() == 0;
    const Milliseconds windUp = !isWhip && isOneKey ? 500ms : 0ms;
    const auto effect = add(newGroup());
    const Action landed{*this, [=, this] { flinch(*effect, isWhip ? 50ms : 100ms, onDone); }};
    if (isWhip) {
        effect->add(gUI::createEffectSprite({.name = "plank1", .time = 600ms, .noRemove = true, .onComplete = landed}),
                    screen::center + Point(50, 60));
    } else {
        const auto plank = effect->add(gUI::createEffectSprite({.name = "plank",
                                                                .time = 300ms,
                                                                .delayTime = windUp,
                                                                .anchor = anchor::bottomRight,
                                                                .noRemove = true,
                                                                .onComplete = landed}),
                                       place + (isOneKey ? Point(440, 130) : Point(300, 90)));
        if (isOneKey) tween::to(*plank, {.scale = 1.5, .time = windUp});
    }
    tween::from(*effect, {.alpha = 0, .time = isWhip ? 300ms : 200ms});
    after(windUp, {*this, [] { gMusic().playEffect("prisonerHit"); }});
}

void PrisonerFigure::flinch(Node& effect, Milliseconds time, const Action& onDone) {
    showStruck(true);
    tween::to(effect, {.alpha = 0, .time = time, .onComplete = {effect, [&effect] { effect.remove(); }}});
    after(time, {*this, [this, onDone] {
                     showStruck(false);
                     onDone();
                 }});
}

void PrisonerFigure::showStruck(bool isStruck) {
    atRest_->isVisible = !isStruck;
    struck_->isVisible = isStruck;
}

}  // namespace tavorin::prison

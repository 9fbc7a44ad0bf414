#include "scene/map/campaign/bossView.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/system/random.h"
#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/servantPicker.h"
#include "gamelib/figures/npcFigure.h"
#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/fightAnimation.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/campaign/fightResult.h"
#include "scene/map/campaign/mapIntro.h"
#include "scene/map/campaign/prisonerShow.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::campaign {
namespace {

constexpr Point slotPlace{375, 1070};
/// A boss that still stands never reads 0%, when the view opens.
constexpr double leastOpeningPercent = 0.01;

Ref<Text> newPickHint() {
    return ui::newStrokeText("點擊選擇門客", {.size = 24, .color = gColor::yellow, .strokeColor = gColor::black});
}

}  // namespace

BossView::BossView(Ref<FightViewModel> model, Action onClosed)
    : model_(std::move(model)), onClosed_(std::move(onClosed)), fullBlood_(model_->getBossBlood()) {
    add(ui::newMaskLayer());
    add(newImage("assets/image/map/boss_map/12.jpg"), screen::center);
    addBoss();
    bloodBar_ = add(make<BloodBar>({.value = shareOf(model_->npc.soldiers) * 100}), {screen::center.x, 15});
    showBlood(model_->npc.soldiers, leastOpeningPercent);
    slot_ = add(newGroup(), slotPlace);
    insertWithTag("btnClose",
                  ui::newButton({.image = "assets/image/button/btn67.png",
                                 .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                  {700, 84});
    offerNextServant();
    addChat();
}

void BossView::addBoss() {
    const MapRow* map = model_->getCurMapConfg();
    boss_ = add(npcFigure::createBody(map ? map->bossID : 0), {screen::center.x, 440});
    boss_->setScale(0.8);
    add(newImage("assets/image/bg/bg140.png", {360, 56}), {screen::center.x, 84});
    add(newText(map ? map->bossName : "", {.size = 30, .color = gColor::yellow3}), {screen::center.x, 84});
}

void BossView::addChat() {
    const auto chat = add(newGroup(), {screen::center.x + 150, 200});
    const auto bubble = chat->add(newImage("assets/image/chat/chat4.png"));
    bubble->xScale = 0.52;
    bubble->yScale = 0.5;
    chat->add(newText(rng().pick(model_->getBossChat()), {.size = 22, .color = gColor::yellow, .width = 230}), {4, 0});
    const TweenOptions fade{
        .alpha = 0, .time = 1500ms, .delay = 2000ms, .onComplete = {*chat, [chat] { chat->remove(); }}};
    animations::popIn(*chat, {.onComplete = {*chat, [chat, fade] { tween::to(*chat, fade); }}});
}

void BossView::offerNextServant() {
    refreshServant(model_->roster.nextServantID(model_->upDown()));
}

void BossView::refreshServant(int servantID) {
    slot_->clear();
    const auto seat = slot_->insertWithTag("slot", newGroup());
    gFunc::touchRelease(*seat, {*this, [this] { openPicker(); }});
    const ServantModel* servant = userModel().servant(servantID);
    if (!servant) {
        seat->add(newImage("assets/image/button/btn38.png"));
        seat->add(newPickHint(), {0, 84});
        return;
    }
    servant_ = seat->add(servantFigure::createFullBody(servantID));
    servant_->setScale(0.8);
    seat->add(newImage("assets/image/bg/bg140.png"), {0, 200});
    const auto texts = seat->add(newGroup(), {0, 200});
    texts->add(newText(fmt::format("戰斗力：{}", servant->getFightValue()), {.size = 26, .color = gColor::yellow3}),
               {0, -17});
    texts->add(newPickHint(), {0, 18});
    plateTexts_ = texts;
    btnStrike_ = slot_->add(ui::newButton({.image = "assets/image/button/btn37.png",
                                           .onRelease = {*this, [this, servantID] { strike(servantID); }}}),
                            {0, -280});
}

void BossView::openPicker() {
    add(make<ServantPicker>({.source = *model_, .listener = {*this, [this](int id) { refreshServant(id); }}}));
}

void BossView::strike(int servantID) {
    gMusic().playEffect("start");
    model_->reqBoss(servantID, {*this, [this](const FightOutcome& outcome) { playStrike(outcome); }});
}

void BossView::playStrike(const FightOutcome& outcome) {
    discard(btnStrike_);
    plateTexts_->isVisible = false;
    const auto follow = [this, outcome](gUI::StrikePhase phase) {
        if (phase == gUI::StrikePhase::hurt) return showBlood(outcome.bloodLeft, 0);
        add(createFightResult(FightKind::boss, outcome, {*this, [this, outcome] { goOn(outcome); }}));
    };
    gUI::createFightAnimation(
        {.myObj = servant_, .enemyObj = boss_, .hurtValue = outcome.damage, .listener = {*this, follow}});
}

void BossView::showBlood(Amount blood, double leastPercent) {
    bloodBar_->setValue(shareOf(blood) * 100);
    bloodBar_->showPercent(std::max(std::floor(shareOf(blood) * 10'000) / 100, leastPercent));
}

void BossView::goOn(const FightOutcome& outcome) {
    offerNextServant();
    if (!outcome.isAllGo()) return;
    add(ui::newMaskLayer(0.1));
    createPrisonerShow(*this, {*this, [this] { createMapIntro({*this, [this] { close(); }}); }});
}

void BossView::close() {
    remove();
    onClosed_();
}

double BossView::shareOf(Amount blood) const {
    return fullBlood_ > 0 ? static_cast<double>(blood) / fullBlood_ : 0;
}

}  // namespace tavorin::campaign

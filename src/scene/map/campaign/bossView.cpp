/*
 * Shows the boss of the current map and lets servants strike it in turn until it falls or the
 * player leaves. The strike flow asks for a servant, the view model sends the strike, and the
 * outcome comes back as a set of callbacks that lower the blood bar and then open a result card.
 * Closing that card offers the next servant, and after a strike that clears the map it also leads
 * through the prisoner scene and the map intro to the closing of the view.
 */
#include "scene/map/campaign/bossView.h"

#include <fmt/format.h>

#include "gamelib/battle/bloodBar.h"
#include "gamelib/battle/strikeFlow.h"
#include "gamelib/battle/strikeResult.h"
#include "gamelib/battle/tauntBubble.h"
#include "gamelib/figures/npcFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/campaign/fightResult.h"
#include "scene/map/campaign/mapIntro.h"
#include "scene/map/campaign/prisonerShow.h"
#include "ui/ui.h"

namespace tavorin::campaign {
namespace {

constexpr Point slotPlace{375, 1070};
/// A boss that still stands never reads 0%, when the view opens.
constexpr BloodText openingText{.leastPercent = 0.01};

}  // namespace

// The full blood is taken once, because a winning strike moves the player's position and the same
// call would then describe another stronghold. Reading model_ here is fine after the move, as
// members are set in their declared order and model_ comes first.
BossView::BossView(Ref<FightViewModel> model, Action onClosed)
    : model_(std::move(model)), onClosed_(std::move(onClosed)), fullBlood_(model_->getBossBlood()) {
    add(ui::newMaskLayer());
    add(newImage("assets/image/map/boss_map/12.jpg"), screen::center);
    addBoss();
    bloodBar_ = add(make<BloodBar>({.value = BloodBar::shareOf(model_->npc.soldiers, fullBlood_) * 100}),
                    {screen::center.x, 15});
    // Uses the opening text options, which later updates from strikes leave out, so a fallen boss
    // can read 0%.
    bloodBar_->showBlood(model_->npc.soldiers, fullBlood_, openingText);
    flow_ = add(
        make<StrikeFlow>({.host = *this,
                          .source = *model_,
                          .enemy = boss_,
                          .request = {*this,
                                      [this](int servantID, PlayStrike play) {
                                          // The flow's play callback is kept until the reply
                                          // arrives, since the damage to show is known only then.
                                          model_->reqBoss(servantID, {*this, [this, play](const FightOutcome& outcome) {
                                                                          play(strikeOf(outcome));
                                                                      }});
                                      }},
                          .nextServant = {*this, [this] { return model_->roster.nextServantID(model_->upDown()); }}}),
        slotPlace);
    insertWithTag("btnClose",
                  ui::newButton({.image = "assets/image/button/btn67.png",
                                 .onRelease = gUI::withClick({*this, [this] { close(); }})}),
                  {700, 84});
    flow_->offerNext();
    add(createTauntBubble(
            {.lines = model_->getBossChat(), .textWidth = 230, .bubbleXScale = 0.52, .textOffset = {4, 0}}),
        {screen::center.x + 150, 200});
}

void BossView::addBoss() {
    // Without a row for the map, the body is built for boss 0 and the name stays empty.
    const MapRow* map = model_->getCurMapConfg();
    boss_ = add(npcFigure::createBody(map ? map->bossID : 0), {screen::center.x, 440});
    boss_->setScale(0.8);
    add(newImage("assets/image/bg/bg140.png", {360, 56}), {screen::center.x, 84});
    add(newText(map ? map->bossName : "", {.size = 30, .color = gColor::yellow3}), {screen::center.x, 84});
}

StrikePlay BossView::strikeOf(const FightOutcome& outcome) {
    // The outcome is copied into both callbacks because they run later, while the strike plays
    // out.
    return {.hurtValue = outcome.damage,
            .onHurt = {*this, [this, outcome] { bloodBar_->showBlood(outcome.bloodLeft, fullBlood_); }},
            .showResult = {*this, [this, outcome](Action next) { showResult(outcome, next); }}};
}

void BossView::showResult(const FightOutcome& outcome, Action next) {
    const Action goOn{*this, [this, outcome, next] {
                          next();
                          this->goOn(outcome);
                      }};
    if (outcome.isWin()) {
        add(createFightResult(FightKind::boss, outcome, goOn));
        return;
    }
    // A strike that wins nothing leaves the map position unchanged, so the current row is still
    // that of the boss just struck.
    const MapRow* map = FightViewModel::getCurMapConfg();
    add(createStrikeResult(
        {.card = {.isWin = false, .background = "assets/image/bg/bg57.png", .title = "assets/image/tip/tip67.png"},
         .caption = fmt::format("對 {} 造成 {} 傷害", map ? map->bossName : "", outcome.damage),
         .onClosed = goOn}));
}

void BossView::goOn(const FightOutcome& outcome) {
    // Only a strike that moved the player to another map goes on to the closing scenes; after
    // others the view stays open for the next servant.
    if (!outcome.isAllGo()) return;
    add(ui::newMaskLayer(0.1));
    createPrisonerShow(*this, {*this, [this] { createMapIntro({*this, [this] { close(); }}); }});
}

void BossView::close() {
    // Leaves the display before the callback, which puts the main view back in its place.
    remove();
    onClosed_();
}

}  // namespace tavorin::campaign

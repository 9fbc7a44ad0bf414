/*
 * Runs the fights against one stronghold's waves in a popup. A fight goes from start through the
 * model's request to playFight, then to showResult and goOn, which either sets up the next round
 * on the same board or closes the popup. The model holds progress and the enemy's soldiers, and
 * the screen is redrawn from it. Beneath the popup, onClose_ redraws the map.
 */
#include "scene/map/campaign/strongholdPopup.h"

#include <fmt/format.h>

#include "engine/system/random.h"
#include "gamelib/battle/armyBoard.h"
#include "gamelib/gGuide.h"
#include "gamelib/gUI/oneKey.h"
#include "gamelib/gUI/toast.h"
#include "gamelib/gUI/touchArea.h"
#include "gamelib/gUI/warmHint.h"
#include "gamelib/taps.h"
#include "model/userModel.h"
#include "scene/map/campaign/fightResult.h"
#include "scene/map/campaign/mapIntro.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/ui.h"

namespace tavorin::campaign {
namespace {

// Shared by the skip button and the blocker's touch area, which have to coincide.
constexpr Point skipPlace{650, 940};
constexpr int mostDots = 99;  // A wave's number has two digits.

}  // namespace

// Members are initialised in the order of their declaration. board_ reads the member stronghold_,
// since the parameter has been moved from by then, and btnStart_ is looked up in board_, so that
// order must be kept.
StrongholdPopup::StrongholdPopup(Ref<FightViewModel> model, MapStrongholdRow stronghold, OnClose onClose)
    : Popup(0.5),
      model_(std::move(model)),
      stronghold_(std::move(stronghold)),
      onClose_(std::move(onClose)),
      board_(panel().add(make<ArmyBoard>(stronghold_.battleImageID))),
      btnStart_(board_->f<Node>("gRole/btnStart")) {
    board_->f<ui::Button>("gRole/btnStart")->onRelease = gUI::withClick({*this, [this] { start(); }});
    gFunc::setTap(*board_->f<Node>("imgClose"), gUI::withClick({*this, [this] {
                                                                    onClose_(std::nullopt);
                                                                    popOut();
                                                                }}));
    addSkipControls();
    refreshStronghold();
    popIn();
}

void StrongholdPopup::addSkipControls() {
    const Action skip{*this, [this] {
                          // The blocker goes before the board skips, so the screen is free for
                          // what follows.
                          discard(blocker_);
                          board_->skip();
                      }};
    btnSkip_ = board_->add(ui::newButton({.image = "assets/image/button/btn33.png", .onRelease = gUI::withClick(skip)}),
                           skipPlace);
    btnSkip_->isVisible = false;

    // This switch governs only the checkbox. The skip button above exists either way, and
    // playFight decides whether it shows.
    if (!userModel().sceneData.oneKeySwitch.oneKeyMap) return;
    // The choice is kept in the user model, where playFight reads it, so it outlives this popup.
    const auto remember = [](bool isChecked) { userModel().data.isSkipMapAnimations = isChecked; };
    board_->add(
        make<gUI::OneKeyBox>(
            {.text = "跳過動畫", .isChecked = userModel().data.isSkipMapAnimations, .listener = {*this, remember}}),
        {84, 176});
}

// Runs on opening and again after a result that stays on this stronghold, so each part first
// clears or overwrites what it showed before.
void StrongholdPopup::refreshStronghold() {
    showTaunt();
    showHeader();
    showArmies();
}

void StrongholdPopup::showTaunt() {
    const auto gChat = board_->f("gChat");
    gChat->f<Text>("txtChat")->setText(rng().pick(model_->getFightDialogue()));
    gChat->isVisible = false;
    // Dropping the old group ends its timers. Otherwise the hide action of an earlier taunt could
    // take away the new one.
    discard(taunt_);
    taunt_ = add(newGroup());
    const Action hide{*taunt_, [gChat] { gChat->isVisible = false; }};
    // The bubble appears after 200ms, pops in, stays for 3000ms and is hidden. The steps are built
    // in reverse, as each is handed to the one before.
    const Action linger{*taunt_, [hide] { after(3000ms, hide); }};
    after(200ms, {*taunt_, [gChat, linger] {
                      gChat->isVisible = true;
                      animations::popIn(*gChat, {.noMask = true, .onComplete = linger});
                  }});
}

void StrongholdPopup::showHeader() {
    board_->f<Text>("gBack/txtStrongholdName")
        ->setText(fmt::format("{}.{}", stronghold_.strongholdID, stronghold_.addressName));
    const auto gProgress = board_->f("gBack/gProgress");
    gProgress->clear();
    for (int wave = 1; wave <= std::min(stronghold_.maxProgress, mostDots); ++wave) {
        const auto dot = gProgress->add(newGroup());
        dot->add(newImage("assets/image/other/circle_default.png"));
        // progress is the wave to be fought now, counted from 1. With maxProgress 5 and progress 3
        // there are five dots, of which the first two are filled.
        if (wave < model_->getCurMap().progress) dot->add(newImage("assets/image/other/circle_fill.png"));
    }
    layout::centerInX(0, gProgress->children(), 14);
}

void StrongholdPopup::showArmies() {
    UserModel& user = userModel();
    const MapNpcRow* npc = model_->getNpcConfig(model_->npc.npcID);
    board_->muster({.own = {.name = user.data.nickName,
                            .office = user.getOfficeName(),
                            .force = user.getForce(),
                            .soldiers = user.data.soldier},
                    .enemy = {.name = npc ? npc->name : "",
                              .office = "無",
                              .force = model_->getCurProgressForce(),
                              .soldiers = model_->npc.soldiers},
                    .npcID = model_->npc.npcID,
                    .fullSoldiers = model_->getCurProgressSoldier(),
                    .shortensOwn = true});
    // playFight hid the button and cancelled its animation, so both are restored for the next
    // fight.
    btnStart_->isVisible = true;
    animations::breathingScale(*btnStart_, {.hideScale = 0.9});
}

void StrongholdPopup::start() {
    // Without fighting strength no request is sent. The player gets a hint and a toast, and the
    // start button stays ready.
    if (userModel().getFightValue() <= 0) {
        gGuide().standAsideFor(*add(gUI::showWarmHint(model_->getWarmHintText())), *this);
        gUI::toast("兵力不足，無法開戰！");
        return;
    }
    model_->reqFight({*this, [this](const FightOutcome& outcome) { playFight(outcome); }});
}

void StrongholdPopup::playFight(const FightOutcome& outcome) {
    gGuide().checkRun({guideIDs::fight});
    btnStart_->isVisible = false;
    tween::cancel(*btnStart_);
    // Goes straight to the result, so neither the blocker nor the skip button comes into play.
    if (userModel().data.isSkipMapAnimations) return showResult(outcome);

    blocker_ = add(gUI::createCanTouchArea(skipPlace.x, skipPlace.y, 75, 180));
    blocker_->alpha = 0.01;
    btnSkip_->isVisible = model_->canSkipFights();
    // The survivors are the winner's: the player's soldiers after a win, the enemy's after a loss.
    // The outcome is captured by value, as the reference does not last until the animation ends.
    board_->fight(
        {.isWon = outcome.isWin(), .survivors = outcome.isWin() ? userModel().data.soldier : model_->npc.soldiers},
        {*this, [this, outcome] { showResult(outcome); }});
}

void StrongholdPopup::showResult(const FightOutcome& outcome) {
    // A fight that plays to its end still has its blocker, which would otherwise lie in the way of
    // the result.
    discard(blocker_);
    add(createFightResult(FightKind::army, outcome, {*this, [this, jump = outcome.jump] { goOn(jump); }}));
}

void StrongholdPopup::goOn(JumpType jump) {
    btnSkip_->isVisible = false;
    if (jump == JumpType::nextMap) {
        // Closes without an id: the current map is already the next one, so there is no marker on
        // it to seal for this stronghold.
        createMapIntro({*this, [this] { close(); }});
    } else if (jump == JumpType::nextStronghold) {
        close(stronghold_.strongholdID);
    } else {
        refreshStronghold();
    }
    // The popup may have been removed by now, so nothing here may touch its members. For a new map
    // this also runs without waiting for the intro to be tapped.
    gGuide().checkTrigger({guideIDs::afterFight});
}

void StrongholdPopup::close(std::optional<int> takenID) {
    // The map beneath is redrawn first, while the popup still covers it and onClose_ surely
    // exists.
    onClose_(takenID);
    remove();
}

}  // namespace tavorin::campaign

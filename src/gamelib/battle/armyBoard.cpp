/*
 * Shows two armies on plates and lets their numbers and bars run down in step with the
 * battlefield's strikes. `muster` must come first: it keeps the armies, sets the plates and builds
 * the battlefield whose callback leads to `countHit`. `fight` then stores the outcome that those
 * hits are measured against.
 */
#include "gamelib/battle/armyBoard.h"

#include <fmt/format.h>

#include <cmath>

#include "gamelib/figures/npcFigure.h"
#include "gamelib/figures/playerFigure.h"
#include "model/userModel.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {
namespace {

constexpr double headSize = 112;
/// Keeps the first figure of the player's front row inside the picture.
constexpr Point battlefieldPlace{35, 25};

}  // namespace

ArmyBoard::ArmyBoard(int battleImageID) : Layout("assets/json/mapStronghold.json") {
    f("gBack/gStrongholdImg")
        ->add(newOptionalImage(fmt::format("assets/image/map/stronghold_map/{}.jpg", battleImageID)));
}

void ArmyBoard::muster(const Muster& muster) {
    muster_ = muster;
    losersHit_ = 0;
    own_ = fillPlate(*f("gRole/gUser"), muster.own, playerFigure::createHead());
    enemy_ = fillPlate(*f("gRole/gEnemy"), muster.enemy, npcFigure::createHead(muster.npcID));
    // Overwrites the full number that `fillPlate` has just written; the first counted hit writes
    // it in full again.
    if (muster.shortensOwn) own_.txtProgress->setText("士兵：" + numlib::Y(muster.own.soldiers));

    figures_ = getRoleFigure(muster.own.soldiers, muster.enemy.soldiers, userModel().data.soldier, muster.npcID);
    discard(battlefield_);
    battlefield_ = make<Battlefield>({.figures = figures_,
                                      .pace = muster.pace,
                                      .onRoleDeadFunc = {*this, [this](BattleSide struck) { countHit(struck); }}});
    f("gBack/gFight")->add(battlefield_, battlefieldPlace);
}

ArmyBoard::Plate ArmyBoard::fillPlate(Group& group, const Army& army, const Ref<Node>& head) const {
    group.f<Text>("txtName")->setText(army.name);
    group.f<Text>("txtOffice")->setText(army.office);
    group.f<Text>("txtForce")->setText(fmt::format("武力：{}", army.force));
    group.f<Text>("txtProgress")->setText(fmt::format("士兵：{}", army.soldiers));
    group.f("gHead")->clear();
    // Only shrinks: a head 224 wide is halved, and one 100 wide keeps its size.
    group.f("gHead")->add(head, {}, anchor::center)->setScale(headSize / std::max(head->width(), headSize));

    const auto bar = group.f<Node>("imgProgress");
    // A bar still running down from an earlier fight would otherwise go on moving after the
    // refill.
    tween::cancel(*bar);
    return {.txtProgress = group.f<Text>("txtProgress"), .bar = gUI::pakProgress(bar, percentOf(army.soldiers))};
}

void ArmyBoard::fight(const Outcome& outcome, Action onComplete) {
    outcome_ = outcome;
    battlefield_->showAnimations(outcome.isWon, std::move(onComplete));
}

void ArmyBoard::skip() {
    battlefield_->skip();
}

void ArmyBoard::countHit(BattleSide struck) {
    const bool isWon = outcome_.isWon;
    // Hits on the winners change nothing, as their losses are spread over the fall of the losers.
    if (struck != (isWon ? BattleSide::right : BattleSide::left)) return;
    // No figure of the losing side is undying, so each is hit at most once and the share ends at 1
    // at the latest.
    const double fallen = static_cast<double>(++losersHit_) / (isWon ? figures_.right : figures_.left).size();
    // With 1000 against 800 soldiers, a win with 600 survivors and half the enemy's figures
    // fallen, the plates show 1000 - 400 * 0.5 = 800 and 800 - 800 * 0.5 = 400.
    const auto remaining = [&](double before, double after) { return before - (before - after) * fallen; };
    runDown(own_, remaining(muster_.own.soldiers, isWon ? outcome_.survivors : 0));
    runDown(enemy_, remaining(muster_.enemy.soldiers, isWon ? 0 : outcome_.survivors));
}

void ArmyBoard::runDown(const Plate& plate, double soldiers) const {
    // Rounds down first, as the format alone would turn 799.6 into 800.
    plate.txtProgress->setText(fmt::format("士兵：{:.0f}", std::floor(soldiers)));
    plate.bar.transitionToValue(percentOf(soldiers), 200ms);
}

double ArmyBoard::percentOf(double soldiers) const {
    return muster_.fullSoldiers > 0 ? soldiers / muster_.fullSoldiers * 100 : 0;
}

}  // namespace tavorin

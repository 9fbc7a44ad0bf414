/*
 * Drives one fighter through its duels as a chain of statuses, from entering through the blow to
 * staying or leaving. At preFight, preOver and afterOver a fighter waits until its opponent has
 * the same status, and the second to arrive carries both on. After the duel a staying fighter goes
 * back to preFight, while the first one leaving runs the completion given to init(). Skip mode
 * takes the same path, but every step calls the next directly and no figure is created.
 */
#include "scene/map/allianceFight/fightRole.h"

#include <algorithm>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gMusic.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr double standY = 490;

}  // namespace

AllianceFightRole::AllianceFightRole(int iType, bool isSkip, Group& gParent, const PlanConfig& planConfig)
    : group(newGroup()), gParent(&gParent), iType(iType), isSkip(isSkip), planConfig_(planConfig) {}

// The old `userID` and `servantID` are compared before the snapshot overwrites them. A new player
// resets the streak and the ambush mark; the same player with another servant starts a new streak
// as an ambush.
bool AllianceFightRole::init(const FighterSnapshot& record, Action done) {
    listener = std::move(done);
    bool enters = true;
    int recordPlan = record.plan.planID;
    if (isLoaded_ && record.userID == userID) {
        if (record.servantID != servantID) {
            // The same player's ambush servant takes over, and counts as the ambush plan from now on.
            isAmbush = true;
            comboNum = 0;
            recordPlan = ambushPlan;
        } else {
            // The servant goes on; one that has left comes back in.
            enters = showNext;
        }
    } else {
        isAmbush = false;
        comboNum = 0;
    }
    isLoaded_ = true;
    // Replaces just the snapshot part and leaves streak, status and figure alone. The plan id has
    // to be set after this, and the streak limit after the plan id, because each reads or
    // overwrites what came before.
    static_cast<FighterSnapshot&>(*this) = record;
    plan.planID = recordPlan;
    _curBlood = curBlood;
    maxComboNum = streakLimit(planConfig_, planID());
    showNext = false;
    return enters;
}

void AllianceFightRole::report(Phase phase) {
    eventListener(*this, phase);
}

void AllianceFightRole::changeStatus(Status next) {
    // Set before the switch, so that the opponent's check at a meeting already sees the new
    // status.
    status = next;
    switch (next) {
        case Status::preEnter: return changeStatus(Status::enter);
        case Status::enter:
            // An ambush servant enters without this report.
            if (!isAmbush) report(Phase::enter);
            return enter();
        case Status::preFight:
            if (enemyPosition && enemyPosition->status == Status::preFight) meetBeforeFight();
            return;
        case Status::fight: return fight();
        case Status::preOver:
            if (enemyPosition && enemyPosition->status == Status::preOver) {
                report(Phase::preOver);
                AllianceFightRole& other = *enemyPosition;
                changeStatus(Status::over);
                other.changeStatus(Status::over);
            }
            return;
        case Status::over: return over();
        case Status::afterOver:
            if (enemyPosition && enemyPosition->status == Status::afterOver) meetAfterOver();
            return;
    }
}

// Whoever arrives second runs this, but the left side's plan is always shown first and the right
// side's after it. The report is made once for both.
void AllianceFightRole::meetBeforeFight() {
    AllianceFightRole& left = iType == 1 ? *this : *enemyPosition;
    AllianceFightRole& right = iType == 1 ? *enemyPosition : *this;
    left.beforeFightPlan({*group, [this, &left, &right] {
                              right.beforeFightPlan({*group, [this, &left, &right] {
                                                         report(Phase::preFight);
                                                         // The simulation never leaves the two equal.
                                                         AllianceFightRole& winner =
                                                             left.curBlood > right.curBlood ? left : right;
                                                         // Counted before the blow, so the combo refreshed
                                                         // after it already includes this win. The loser's
                                                         // count stays as it was.
                                                         winner.comboNum += 1;
                                                         left.isWin = &winner == &left;
                                                         right.isWin = &winner == &right;
                                                         left.changeStatus(Status::fight);
                                                         right.changeStatus(Status::fight);
                                                     }});
                          }});
}

void AllianceFightRole::fight() {
    // In skip mode the left fighter finishes its calculation before the right one starts, and has
    // already changed its `curBlood`. Both therefore use the values taken into the duel: with 500
    // against 300 the left keeps 200 and the right gets max(300 - 500, 0) = 0. Reading the changed
    // 200 would leave the right with 100.
    const Amount own = isSkip ? _curBlood : curBlood;
    const Amount other = isSkip ? enemyPosition->_curBlood : enemyPosition->curBlood;
    const Amount remainder = std::max<Amount>(own - other, 0);
    if (isSkip) {
        curBlood = remainder;
        return changeStatus(Status::preOver);
    }
    doFight(gRole->imgRole, {*group, [this, remainder] {
                                 gRole->refreshCombo(comboNum);
                                 gRole->animationsBoold(remainder, {*group, [this, remainder] {
                                                                        curBlood = remainder;
                                                                        changeStatus(Status::preOver);
                                                                    }});
                             }});
}

void AllianceFightRole::over() {
    // Brings the value for the skip calculation up to date for a following duel.
    _curBlood = curBlood;
    report(Phase::over);
    afterFightPlan({*group, [this] {
                        // A fighter leaves when it has no blood left, or when afterWin() says that
                        // this win does not let it stay.
                        showNext = curBlood <= 0 || afterWin(planID(), comboNum, maxComboNum) != Leaving::stays;
                        if (!showNext && gRole) gRole->gCombo->isVisible = true;
                        changeStatus(Status::afterOver);
                    }});
}

void AllianceFightRole::meetAfterOver() {
    AllianceFightRole& left = iType == 1 ? *this : *enemyPosition;
    AllianceFightRole& right = iType == 1 ? *enemyPosition : *this;
    // Kept in a local because a completion may load the next duel through init(), which replaces
    // `listener`.
    const Action done = listener;
    // Staying fighters return to preFight before any exit runs. In skip mode the completion is
    // called at once, and the next opponent must find the stayer already waiting.
    for (AllianceFightRole* role : {&left, &right}) {
        if (!role->showNext) role->changeStatus(Status::preFight);
    }
    bool isFirst = true;
    for (AllianceFightRole* role : {&left, &right}) {
        if (!role->showNext) continue;
        // Only the first to leave gets the completion, so it is passed on once even when both
        // leave.
        role->exit(isFirst ? done : Action{});
        isFirst = false;
    }
}

// The figure stands half its width in from its own edge, with its upper edge at `standY`.
Point AllianceFightRole::restingPlace() const {
    const double halfWidth = FighterFigure::extent.width / 2;
    return {iType == 1 ? halfWidth : screen::width - halfWidth, standY + FighterFigure::extent.height / 2};
}

void AllianceFightRole::createServant() {
    gRole = group->add(make<FighterFigure>(static_cast<const FighterSnapshot&>(*this), iType), restingPlace());
}

void AllianceFightRole::enter() {
    // `gRole` stays null in skip mode, so code that can run in both modes has to test for it or
    // return earlier.
    if (isSkip) return changeStatus(Status::preFight);
    createServant();
    FighterFigure& figure = *gRole;
    // An ambush servant grows on the spot and then shows its ghost. It does not go through
    // changeAlliance(), which other servants pass before they are ready to fight.
    if (isAmbush) {
        figure.setScale(0.01);
        tween::to(figure, {.scale = 1, .time = 300ms, .onComplete = {*group, [this] { showAmbushGhost(); }}});
        return;
    }
    const Point rest = figure.position();
    const double width = FighterFigure::extent.width;
    // Starts half a width beyond its own edge, which is just out of sight.
    figure.x = iType == 1 ? -width / 2 : screen::width + width / 2;
    tween::to(figure,
              {.x = rest.x, .time = 500ms, .onComplete = {*group, [this] {
                                                              gRole->changeAlliance(
                                                                  AllianceFightViewModel::getAllianceAdd(allianceLV,
                                                                                                         positionID),
                                                                  {*group, [this] { changeStatus(Status::preFight); }});
                                                          }}});
}

void AllianceFightRole::showAmbushGhost() {
    if (!gRole) return;
    const auto ghost = gRole->add(servantFigure::createFullBody(servantID));
    ghost->setScale(iType == 1 ? 0.8 : 0.68);
    gMusic().playEffect("miracle");
    tween::to(*ghost,
              {.scale = 1.3, .alpha = 0.2, .time = 200ms, .onComplete = {*ghost, [ghost] { ghost->remove(); }}});
    // Matches the 200 ms of the ghost's tween, so the fighter is ready when the ghost has gone.
    after(200ms, {*group, [this] { changeStatus(Status::preFight); }});
}

void AllianceFightRole::exit(Action done) {
    if (isSkip || !gRole) return done();
    FighterFigure& figure = *gRole;
    // Only what this servant brought goes: the next one may already be coming in.
    const std::vector<Ref<Node>> leaving = group->children();
    const Callback<void()> clear{*group, [leaving, done] {
                                     for (const Ref<Node>& node : leaving) node->remove();
                                     done();
                                 }};
    // Cleared at once so that a new servant can be created in its place while this one is still
    // leaving.
    gRole = nullptr;
    // A servant that has reached its streak limit slides out at its own side; others fade. Both
    // take 1300 ms, the fade as 800 of delay plus 500.
    if (comboNum >= maxComboNum) {
        const double width = FighterFigure::extent.width;
        tween::to(figure, {.x = iType == 1 ? -width : screen::width + width, .time = 1300ms, .onComplete = clear});
    } else {
        tween::to(figure, {.alpha = 0, .time = 500ms, .delay = 800ms, .onComplete = clear});
    }
}

}  // namespace tavorin::allianceFight

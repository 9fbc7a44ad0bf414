// The shows of a fighter: its speech, its plan's effects and its blow.
#include <cmath>

#include "gamelib/figures/servantFigure.h"
#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/sprites.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "scene/map/allianceFight/fightRole.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::allianceFight {
namespace {

constexpr Point arenaCentre{375, 600};
constexpr Point blowPlace{375, 550};
// How long a changed blood value is left on show before the chain goes on.
constexpr Milliseconds valueTime = 700ms;

/// Where a figure's effect goes: behind the body or over it.
void putOnBody(FighterFigure& figure, const Ref<Node>& effect, bool isBehind) {
    if (!isBehind) return void(figure.add(effect));
    const auto& children = figure.children();
    const auto body = std::ranges::find(children, Ref<Node>(figure.imgRole));
    // Inserting at the body's own index puts the effect directly behind it and in front of
    // anything already further back.
    figure.insert(effect, static_cast<int>(body - children.begin()));
}

}  // namespace

// Shows the bubble and calls `done` 1700 ms after it has popped in: 1000 to read, 200 to fade and
// 500 of pause. Without a figure, or in skip mode, `done` runs at once.
void AllianceFightRole::speak(Action done) {
    if (isSkip || !gRole) return done();
    const int id = planID();
    // The bubble goes into the screen and the badge into the fighter's group, so exit() clears
    // only the badge; the bubble is removed by the last step of this chain.
    const auto bubble = gParent->add(newGroup(), iType == 1 ? Point{200, 400} : Point{500, 400});
    bubble->add(ui::newSprite9Image("assets/image/image9/image138.png", {300, 150}));
    const auto tail = bubble->add(newImage("assets/image/chat/chat15.png"), {iType == 1 ? -60 : 60, 85});
    if (iType == 1) tail->xScale = -1;
    bubble->add(newText(AllianceFightViewModel::getPlanChat(id), {.size = 26, .width = 275, .align = Align::center}),
                {0, -20}, anchor::center);
    bubble->add(
        newText(planEntry().name + "錦囊", {.size = 22, .color = gColor::yellow, .width = 300, .align = Align::center}),
        {0, 45}, anchor::center);
    Ref<Group> badge;
    // Without a plan there is no badge, and the later steps test for that.
    if (id > 0) {
        badge = group->add(newGroup(), gRole->position() + Point{0, 255});
        const auto ring = badge->add(newImage("assets/image/scene/alliance/bg/bg12.png"));
        animations::circle(*ring, 3000ms);
        const auto icon = badge->add(newImage("assets/image/scene/alliance/plan/" + std::to_string(id) + ".png"));
        animations::breathingScale(*icon, {.showScale = 1, .hideScale = 0.85});
    }
    animations::popIn(
        *bubble, {.noMask = true, .onComplete = {*group, [this, bubble, badge, done] {
                                                     after(1000ms,
                                                           {*group, [this, bubble, badge, done] {
                                                                for (const Ref<Group>& node : {bubble, badge}) {
                                                                    if (node)
                                                                        tween::to(*node, {.alpha = 0, .time = 200ms});
                                                                }
                                                                after(200ms, {*group, [this, bubble, badge, done] {
                                                                                  if (badge) badge->remove();
                                                                                  after(500ms, {*group, [bubble, done] {
                                                                                                    bubble->remove();
                                                                                                    done();
                                                                                                }});
                                                                              }});
                                                            }});
                                                 }}});
}

void AllianceFightRole::createSpecialEffect() {
    const int id = planID();
    const PlanEntry& entry = planEntry();
    if (id == ambushPlan || entry.spriteName.empty()) return;
    // The weakening plan shows on the opponent; every other effect shows on the fighter's own
    // figure.
    FighterFigure* figure = id == weakenPlan ? enemyPosition->gRole.get() : gRole.get();
    if (!figure) return;
    const auto effect = [&entry, id] {
        // The sprite loops and does not remove itself. It is a child of the figure and so goes
        // when the figure is removed.
        const auto sprite = gUI::createEffectSprite(
            {.name = entry.spriteName, .time = id == 3 ? 1500ms : 1000ms, .loop = endless, .noRemove = true});
        sprite->setScale(3);
        return sprite;
    };
    const auto first = effect();
    double alpha = 1;
    bool isBehind = true;
    switch (id) {
        case 2:
            first->y = -50;
            alpha = 0.4;
            isBehind = false;
            break;
        case 3:
            first->setScale(4.5);
            first->setPosition({20, -110});
            alpha = 0.5;
            break;
        case weakenPlan:
            alpha = 0.5;
            isBehind = false;
            break;
        case lastStandPlan: {
            first->xScale = 4.5;
            first->yScale = 3.6;
            // A second, fainter copy of the same sprite. It is inserted first, so the main effect
            // ends up between it and the body.
            const auto glow = effect();
            glow->xScale = 4.5;
            glow->yScale = 3.6;
            glow->alpha = 0;
            putOnBody(*figure, glow, true);
            tween::to(*glow, {.alpha = 0.3});
            break;
        }
        case streakPlan:
            first->rotation = -90;
            first->y = -50;
            first->setScale(2.7);
            break;
        default: isBehind = false; break;
    }
    // Starts invisible and fades in to the strength chosen above.
    first->alpha = 0;
    putOnBody(*figure, first, isBehind);
    tween::to(*first, {.alpha = alpha});
}

void AllianceFightRole::beforeFightPlan(Action done) {
    // Once the group is gone `done` is not called, which ends the chain here.
    if (!isExist(group)) return;
    // `comboNum` counts earlier wins, as this duel's win is added only after both plans have been
    // shown. A plan is therefore presented in a servant's first duel and not repeated while it
    // keeps winning.
    if (isSkip || comboNum > 0) return done();
    const int id = planID();
    // The ambush plan stays silent while the first servant fights and is announced when the ambush
    // servant takes over.
    if (id == 0 || (id == ambushPlan && !isAmbush)) return done();
    // These two only speak. The streak plan's effect waits for afterFightPlan().
    if (isAmbush || id == streakPlan) return speak(done);
    gMusic().playEffect("miracle");
    speak({*group, [this, id, done] {
               createSpecialEffect();
               const double percent = planEntry().value;
               if (id == weakenPlan) {
                   AllianceFightRole& enemy = *enemyPosition;
                   if (!enemy.gRole) return done();
                   FighterFigure& target = *enemy.gRole;
                   // The percentage is taken of the enemy's initial blood and added to what its
                   // figure shows, so a reduction needs a negative value. With -20 percent, 1000
                   // initial and 900 shown, the result is 700; with 100 shown it would be -100 and
                   // is raised to 1. This moves the bar only: the enemy's `curBlood` is not
                   // written here.
                   const auto shown = std::max<Amount>(
                       target.getCurBlood() +
                           static_cast<Amount>(std::floor(percent / 100 * static_cast<double>(enemy.initBlood))),
                       1);
                   target.animationsBoold(shown, {});
                   target.showPlanBlood(percent);
                   target.imgRole->setColor(gColor::rgb(133, 25, 140));
                   after(valueTime, {*group, [&enemy, done] {
                                         // Takes the tint off again after the wait, provided that
                                         // the enemy still has a figure.
                                         if (enemy.gRole) enemy.gRole->imgRole->setColor(Color::grey(1));
                                         done();
                                     }});
                   return;
               }
               // The remaining plans fill the fighter's own bar up to `maxBlood`.
               gRole->animationsBoold(maxBlood, {});
               gRole->showPlanBlood(percent);
               after(valueTime, {*group, [done] { done(); }});
           }});
}

void AllianceFightRole::afterFightPlan(Action done) {
    if (!isExist(group)) return;
    if (isSkip || planID() == 0) return done();
    // Equality makes this happen once in a streak, at the fifth win, and only if the servant
    // survives it. With a limit of 8 the wins 6 to 8 pass without a repeat.
    if (planID() != streakPlan || comboNum != defaultWinNum || curBlood <= 0) return done();
    gMusic().playEffect("miracle");
    speak({*group, [this, done] {
               createSpecialEffect();
               // The effect keeps looping on the figure, so there is nothing to wait for.
               done();
           }});
}

void AllianceFightRole::doFight(const Ref<Group>& image, Action done) {
    if (isSkip) return done();
    if (!isExist(image) || !gRole) return;
    FighterFigure& figure = *gRole;
    // Hidden during the blow; over() shows it again for a fighter that stays.
    figure.gCombo->isVisible = false;
    const double scale = image->xScale;
    const Point home = image->position();
    // The image is moved inside its figure, so the arena's centre has to be converted to the
    // figure's coordinates.
    const Point centre = figure.contentToLocal(arenaCentre);
    // Read now and captured by value: the tweens below outlast this call, and the fighter's state
    // may change meanwhile.
    const bool won = isWin;
    const bool hasFire = planID() == lastStandPlan;
    // The growth runs for the 200 ms before the dash, which then takes the scale over.
    tween::to(*image, {.scale = scale + 0.04, .time = 200ms});
    // The dash waits for the growth and then takes 300 ms, so the blow lands 500 ms after the
    // start.
    tween::to(
        *image,
        {.x = centre.x,
         .y = centre.y,
         .scale = 0.3,
         .time = 300ms,
         .delay = 200ms,
         .ease = easing::inCubic,
         .onComplete = {
             *group, [this, image, scale, home, won, hasFire, done] {
                 const auto blow = gParent->add(
                     gUI::createEffectSprite({.name = hasFire ? "fight_boom" : "fire_bom", .time = 700ms}), blowPlace);
                 blow->setScale(1.5);
                 gMusic().playEffect("raidHit");
                 // The shake ends at 0, 0, so the screen has to rest there. `done` runs 100 ms
                 // after the blow, while the winner's return takes 800 ms and the loser's fall
                 // 750; the chain goes on during both.
                 tween::chain(*gParent,
                              {{.x = 10, .y = 10, .time = 50ms}, {.x = 0, .y = 0, .time = 50ms, .onComplete = done}});
                 if (won) {
                     tween::chain(
                         *image,
                         {{.x = home.x, .y = home.y, .scale = scale + 0.1, .time = 300ms, .ease = easing::outCubic},
                          {.scale = scale, .time = 500ms}});
                 } else {
                     // The loser is thrown up and out at its own side in three full turns and is
                     // not brought back; exit() removes its figure.
                     tween::to(
                         *image,
                         {.x = iType == 1 ? -900 : 900, .y = -900, .rotation = image->rotation + 1080, .time = 750ms});
                 }
             }}});
}

}  // namespace tavorin::allianceFight

/*
 * Plays out a fight whose winner is known beforehand. `lineUp` deals the figures into lanes, and
 * `showAnimations` starts a chain of ticks in which the armies take turns: each free figure walks
 * towards the nearest enemy of its lane or strikes it. A struck mortal leaves its lane at once but
 * stays in `all` until it has faded, so the lanes decide the fight and `all` decides what is
 * drawn. `finish` ends the chain, and completion follows after a pause.
 */
#include "gamelib/battle/battlefield.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/system/random.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/sprites.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

constexpr Milliseconds tickTime = 33ms;
constexpr double reach = 50;
constexpr double undyingShare = 0.05;
constexpr int strikeSounds = 7;

double distance(const Node& one, const Node& other) {
    return std::hypot(other.x - one.x, other.y - one.y);
}

}  // namespace

// One figure with its sprite, facing and current action. It moves and strikes on request; choosing
// targets and keeping the lanes is left to the battlefield.
class Battlefield::Fighter : public Group {
public:
    Fighter(BattleSide side, int kind)
        : side(side),
          sprite_(add(gUI::createRole(fmt::format("{}{}", side == BattleSide::left ? "soldier" : "enemy", kind)))),
          showsBack_(side == BattleSide::left) {
        stand();
    }

    const BattleSide side;
    bool isLiving = true;
    bool isUndying = false;

    // A standing figure shows the same sequence, so the action alone would not tell the two apart.
    bool isStriking() const { return action_ == "fight" && sprite_->isPlaying(); }
    bool isWalking() const { return action_ == "walk"; }
    void stand() { setAction("fight"); }

    // Shows the back when the target lies further right than it lies down. From (0, 0), a target
    // at (40, 20) gives 40 - 20 > 0, so the back; one at (-30, 10) gives -40, so the front. The
    // sequence is set anew only on a turn.
    void face(const Fighter& target) {
        const bool showsBack = target.x + (y - target.y) > x;
        if (std::exchange(showsBack_, showsBack) != showsBack) setAction(action_);
    }

    void walkTowards(const Fighter& target) {
        if (!isWalking()) {
            setAction("walk");
            sprite_->seek(rng().fraction());  // Or the whole army would march in step.
        }
        if (!sprite_->isPlaying()) sprite_->play();
        // Goes `speed_` units along the straight line: at speed 15 and distance 100, 15% of the
        // way. The distance is never 0 here, as `attack` strikes at anything nearer than `reach`.
        const Point next = position() + (target.position() - position()) * (speed_ / distance(*this, target));
        tween::cancel(*this);
        // An army steps at every second tick, about 66 ms apart, so this move is nearly over when
        // the next one replaces it.
        tween::to(*this, {.x = next.x, .y = next.y, .time = 60ms});
    }

    /// A mortal target is out of the fight at once, and falls when the blow has landed.
    void strike(const Ref<Fighter>& target) {
        gMusic().playEffect(fmt::format("fight_effect{}", rng().upTo(strikeSounds)));
        if (target->isUndying) return perform("fight", {});
        target->isLiving = false;
        // Stops it in mid-step, to wait for the blow.
        if (target->isWalking()) target->sprite_->pause();
        perform("fight", {*this, [this, target] {
                              stand();
                              target->fall();
                          }});
    }

private:
    void setAction(std::string_view action) {
        // Kept as a view, so actions must be literals.
        action_ = action;
        sprite_->setSequence(fmt::format("{}_{}", showsBack_ ? 'b' : 'f', action));
    }

    void perform(std::string_view action, Action onComplete) {
        setAction(action);
        sprite_->onSpriteComplete = std::move(onComplete);
        sprite_->play();
    }

    void fall() {
        perform("dead", {*this, [this] { tween::to(*this, {.alpha = 0, .time = 1000ms}); }});
    }

    Ref<Sprite> sprite_;
    std::string_view action_;
    bool showsBack_;
    const int speed_ = rng().between(14, 19);
};

Battlefield::Battlefield(const Options& options) : options_(options) {
    lineUp(BattleSide::right, options.figures.right);
    lineUp(BattleSide::left, options.figures.left);
    sortByDepth();
    // The mask belongs to the scene and the sound to the player, so neither would go away with
    // this node by itself.
    onRemove({*this, [this] { releaseScreenAndSound(); }});
}

// Defined here because `Fighter` is incomplete in the header.
Battlefield::~Battlefield() = default;

void Battlefield::lineUp(BattleSide side, const std::vector<int>& kinds) {
    Army& army = side == BattleSide::left ? left_ : right_;
    const double outwards = side == BattleSide::left ? -1 : 1;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const std::size_t row = index / army.lanes.size();
        const std::size_t lane = index % army.lanes.size();
        // Rows go outwards and lanes slantwise. On the left, index 9 is row 1, lane 1: (-130, -20)
        // + (-240, 150) + (40, 20) = (-330, 150).
        const Point fromMiddle = (Point(200, -130) + Point(40, -20) * row) * outwards;
        const auto fighter =
            add(make<Fighter>(side, kinds[index]), Point(-130, -20) + fromMiddle + Point(40, 20) * lane);
        army.all.push_back(fighter);
        army.lanes[lane].push_back(fighter);
    }
}

void Battlefield::showAnimations(bool isLeftWin, Action onComplete) {
    onComplete_ = std::move(onComplete);
    if (options_.pace.blocksThroughout) blockScreen();
    gMusic().playEffect("start");
    dinTimer_ = after(1000ms, {*this, [this] { dinChannel_ = gMusic().playEffect("fight"); }});

    const Fighters& winners = (isLeftWin ? left_ : right_).all;
    // 30 winners give 1.5, so 2 draws, which may hit the same figure. Any winners at all get at
    // least one undying figure, so they cannot be wiped out; an empty side gets no draw.
    for (int draw = 0; draw < std::ceil(winners.size() * undyingShare); ++draw) rng().pick(winners)->isUndying = true;
    startedAt_ = deviceClock().uptime();
    after(tickTime, {*this, [this] { tick(); }});
}

void Battlefield::tick() {
    isLeftTurn_ ? step(left_, right_) : step(right_, left_);
    isLeftTurn_ = !isLeftTurn_;
    sortByDepth();
    if (isOver()) return finish();
    after(tickTime, {*this, [this] { tick(); }});
}

void Battlefield::step(Army& own, Army& enemy) {
    for (std::size_t lane = 0; lane < own.lanes.size(); ++lane) {
        // Goes over a copy, from the last of the lane to the first, because the body moves figures
        // between lanes. One moved to a later lane acts there within this same step.
        for (const Ref<Fighter>& fighter : Fighters(own.lanes[lane].rbegin(), own.lanes[lane].rend())) {
            if (fighter->isStriking()) continue;
            if (!enemy.lanes[lane].empty()) {
                // With its own lane free of enemies, the figure joins the first lane that still
                // holds some.
                attack(*fighter, enemy.lanes[lane]);
            } else if (const auto held = std::ranges::find_if_not(enemy.lanes, std::ranges::empty);
                       held != enemy.lanes.end()) {
                std::erase(own.lanes[lane], fighter);
                own.lanes[held - enemy.lanes.begin()].push_back(fighter);
            } else {
                fighter->stand();
            }
        }
    }
}

void Battlefield::attack(Fighter& fighter, Fighters& enemies) {
    const auto distanceTo = [&](const Ref<Fighter>& enemy) { return distance(fighter, *enemy); };
    // A copy of the reference, as the erase below shifts the lane's elements. Of equally near
    // enemies, the one furthest back in the lane is taken.
    const Ref<Fighter> target = *std::ranges::min_element(enemies.rbegin(), enemies.rend(), {}, distanceTo);
    fighter.face(*target);
    if (distanceTo(target) >= reach) return fighter.walkTowards(*target);
    fighter.strike(target);
    if (!target->isLiving) std::erase(enemies, target);
    // Comes after the erase, and also for an undying target, which stays in its lane.
    options_.onRoleDeadFunc(target->side);
}

void Battlefield::sortByDepth() {
    Fighters shown;
    for (Army* army : {&left_, &right_}) {
        std::erase_if(army->all, [](const Ref<Fighter>& fighter) { return fighter->alpha <= 0; });
        shown.insert(shown.end(), army->all.begin(), army->all.end());
    }
    // Later figures cover earlier ones, so the greatest y ends in front. The stable sort keeps
    // figures of equal y from swapping places between ticks.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& one, const auto& other) { return one->y < other->y; });
    for (const Ref<Fighter>& fighter : shown) fighter->toFront();
}

// A skip or the time limit ends the fight even with both armies standing.
bool Battlefield::isOver() const {
    const auto isWipedOut = [](const Army& army) { return std::ranges::all_of(army.lanes, std::ranges::empty); };
    return isWipedOut(left_) || isWipedOut(right_) || isSkipAnimation_ ||
           deviceClock().uptime() - startedAt_ > options_.pace.timeLimit;
}

void Battlefield::finish() {
    for (const Army* army : {&left_, &right_}) {
        for (const Ref<Fighter>& fighter : army->all)
            if (fighter->isWalking()) fighter->stand();
    }
    // Does nothing if the screen has been blocked since the start.
    blockScreen();
    after(options_.pace.closingPause, {*this, [this] {
                                           // Releases first, so that `onComplete_` finds the
                                           // screen free and the din silent.
                                           releaseScreenAndSound();
                                           onComplete_();
                                       }});
}

void Battlefield::blockScreen() {
    if (const auto scene = scenes().current(); scene && !blocker_) blocker_ = scene->add(ui::newMaskLayer());
}

void Battlefield::releaseScreenAndSound() {
    discard(blocker_);
    // A fight that ends within its first second may not have started the din yet; the timer must
    // not start it afterwards.
    dinTimer_.cancel();
    // Emptying the channel makes a second call, on removal after completion, harmless to whatever
    // sound plays there by then.
    if (dinChannel_) gMusic().stopChannel(std::exchange(dinChannel_, {}));
}

}  // namespace tavorin

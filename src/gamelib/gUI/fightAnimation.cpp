/*
 * Plays a strike on a layer added to the stage: the attack, the hit, the rising damage number and
 * the end. hit calls the listener with hurt and starts the tint, the burst, the sound and the
 * number; once the number has risen, end removes the layer and calls the listener with ended.
 */
#include "gamelib/gUI/fightAnimation.h"

#include "gamelib/gColor.h"
#include "gamelib/gMusic.h"
#include "gamelib/gUI/numImg.h"
#include "gamelib/gUI/sprites.h"
#include "tools/animations.h"
#include "ui/ui.h"

namespace tavorin::gUI {
namespace {

constexpr Milliseconds tintTime = 150ms;
constexpr Milliseconds riseTime = 1000ms;

class Strike final : public Group {
public:
    explicit Strike(const FightAnimationOptions& options) : options_(options) {
        add(ui::newMaskLayer());
        animations::fightAminitions(*options.myObj, *options.enemyObj,
                                    {.iViewID = options.iViewID, .listener = {*this, [this] { hit(); }}});
        // An attacker that goes with its screen never hits, and the layer must not outlast it.
        options.myObj->onRemove({*this, [this] {
                                     if (!hasHit_) remove();
                                 }});
    }

private:
    void hit() {
        // Set before the listener runs, so that the layer stays if the listener removes the
        // attacker.
        hasHit_ = true;
        options_.listener(StrikePhase::hurt);

        Node& enemy = *options_.enemyObj;
        enemy.setColor(Color::of(0xff0000));
        after(tintTime, {enemy, [&enemy] { enemy.setColor(gColor::white); }});
        // The enemy's position is in its parent's coordinates, while the burst lies in this layer
        // on the stage, hence the conversion.
        const auto burst = add(createEffectSprite({.name = "bong1"}),
                               enemy.parent() ? enemy.parent()->localToContent(enemy.position()) : enemy.position());
        burst->xScale = enemy.xScale;
        burst->yScale = enemy.yScale;
        gMusic().playEffect("raidHit");
        raiseDamage();
    }

    void raiseDamage() {
        const std::string digits = std::to_string(options_.hurtValue);
        // A hurtValue of 30 and one of -30 both show as -30, without a doubled sign.
        const auto number =
            add(createNumImg(options_.hurtValue < 0 ? digits : "-" + digits, {.imgType = 12}), {375, 300}, anchor::top);
        tween::to(*number, {.y = 100, .time = riseTime, .onComplete = {*this, [this] { end(); }}});
    }

    void end() {
        // Copied first, as remove may release this object and options_ with it.
        const auto listener = options_.listener;
        remove();
        listener(StrikePhase::ended);
    }

    FightAnimationOptions options_;
    bool hasHit_ = false;
};

}  // namespace

Ref<Group> createFightAnimation(const FightAnimationOptions& options) {
    return stage().add(make<Strike>(options));
}

}  // namespace tavorin::gUI

/*
 * Plays a light, a rising caption and a glitter on timers and tweens, in a full and a brief form.
 * The caller gets the group at once; the end of the caption's rise starts the glitter, and one
 * `glitterTime` later the group removes itself.
 */
#include "gamelib/gUI/levelUpEffect.h"

#include "engine/display/image.h"
#include "engine/loop/timers.h"
#include "engine/loop/tween.h"
#include "gamelib/gMusic.h"
#include "tools/animations.h"
#include "tools/particleLoader.h"

namespace tavorin::gUI {
namespace {

constexpr double rise = 120;
// The moment, from the start, at which the caption counts as landed. The light goes out then in
// the brief form, and 500 ms later, at 1100 ms, in the full one.
constexpr Milliseconds captionLanded = 600ms;
constexpr Milliseconds glitterTime = 1000ms;

Ref<Node> addLight(Group& effect) {
    const auto light = effect.add(newImage("assets/image/light/light1.png"));
    light->alpha = 0;
    tween::to(*light, {.alpha = 0.8});
    return light;
}

/// It rises into its place, and there fades out while it travels `onwards`. The effect ends with its glitter.
Ref<Node> addCaption(Group& effect, double onwards) {
    const auto caption = effect.add(newImage("assets/image/tip/tip29.png"));
    const auto leave = [&effect, caption, onwards] {
        // In the full form the caption comes from y 120 to 0 and leaves for -120. With `onwards` 0
        // it fades on the spot.
        tween::to(*caption, {.y = -onwards, .alpha = 0});
        effect.add(particleLoader::newEmitter("assets/particle/1.json"), {caption->bounds().width() / 4, 0});
        after(glitterTime, {effect, [&effect] { effect.remove(); }});
    };
    tween::from(*caption, {.y = rise, .alpha = 0.2, .delay = 100ms, .onComplete = {effect, leave}});
    return caption;
}

void putOut(Node& light, Milliseconds delay) {
    after(delay, {light, [&light] {
                      // A tween still running on the light would work against the fade.
                      tween::cancel(light);
                      tween::to(light, {.alpha = 0});
                  }});
}

}  // namespace

Ref<Group> createLevelUpEffect() {
    gMusic().playEffect("up_success");
    auto effect = newGroup();
    const auto light = addLight(*effect);
    after(500ms, {*light, [light] { animations::breathingAlpha(*light); }});
    addCaption(*effect, rise);
    putOut(*light, captionLanded + 500ms);
    return effect;
}

Ref<Group> createBriefLevelUpEffect() {
    gMusic().playEffect("up_success");
    auto effect = newGroup();
    const auto light = addLight(*effect);
    light->setScale(0.5);
    addCaption(*effect, 0)->setScale(0.5);
    putOut(*light, captionLanded);
    return effect;
}

}  // namespace tavorin::gUI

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
constexpr Milliseconds glitterTime = 1000ms;

/// Once the caption stands in its place.
void fadeAway(Group& effect, Node& light, Node& caption) {
    tween::to(caption, {.y = -rise, .alpha = 0});
    after(500ms, {light, [&light] {
                      tween::cancel(light);
                      tween::to(light, {.alpha = 0});
                  }});
    effect.add(particleLoader::newEmitter("assets/particle/1.json"), {caption.bounds().width() / 4, 0});
    after(glitterTime, {effect, [&effect] { effect.remove(); }});
}

}  // namespace

Ref<Group> createLevelUpEffect(double scale) {
    gMusic().playEffect("up_success");
    auto effect = newGroup();

    const auto light = effect->add(newImage("assets/image/light/light1.png"));
    light->setScale(scale);
    light->alpha = 0;
    tween::to(*light, {.alpha = 0.8, .onComplete = {*light, [light] { animations::breathingAlpha(*light); }}});

    const auto caption = effect->add(newImage("assets/image/tip/tip29.png"));
    caption->setScale(scale);
    const Action leave{*effect, [=] { fadeAway(*effect, *light, *caption); }};
    tween::from(*caption, {.y = rise, .alpha = 0.2, .delay = 100ms, .onComplete = leave});
    return effect;
}

}  // namespace tavorin::gUI

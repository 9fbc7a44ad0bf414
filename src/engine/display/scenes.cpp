/*
 * Fills two slots, one for the scene and one for the overlay above it. A fade lowers a curtain
 * over the old scene, makes the plain change once the curtain is opaque, then lifts a second
 * curtain off the new scene. Curtains lie on the stage itself but go with the scene they were
 * added for.
 */
#include "engine/display/scenes.h"

#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/input/keyboard.h"
#include "engine/loop/tween.h"

namespace tavorin {
namespace {

constexpr Milliseconds fadeTime = 500ms;

Ref<Shape> newCurtain() {
    auto curtain = newRect(screen::size, Color::grey(0));
    curtain->setPosition(screen::center);
    curtain->blockTouches();
    return curtain;
}

}  // namespace

void Scene::liftAboveAll(const Ref<Node>& node) {
    // The scene may have been replaced during its own create(), before change() adds the rising
    // curtain to it.
    if (!isAlive()) return node->remove();
    stage().add(node);
    onRemove({*node, [lifted = node.get()] { lifted->remove(); }});
}

Scenes::Scenes() : layer_(stage().add(newGroup())) {}

void Scenes::change(std::string_view name, Ref<Scene> scene, SceneEffect effect) {
    if (effect == SceneEffect::fade && current_) {
        // The curtain belongs to the old scene, so a change that comes in between calls this one off.
        const auto falling = current_->addOnTop(newCurtain());
        const Action swap{
            *falling, [this, name = std::string(name), scene] {
                change(name, scene);
                const auto rising = scene->addOnTop(newCurtain());
                tween::to(*rising,
                          {.alpha = 0, .time = fadeTime, .onComplete = {*rising, [rising] { rising->remove(); }}});
            }};
        // Starting at 0.01 instead of 0 lets the curtain catch touches at once, as the stage skips
        // nodes whose alpha is 0.
        tween::from(*falling, {.alpha = 0.01, .time = fadeTime, .onComplete = swap});
        return;
    }
    hideOverlay();
    open(current_, name, scene);
}

void Scenes::showOverlay(std::string_view name, Ref<Scene> scene) {
    open(overlay_, name, scene);
}

void Scenes::open(Ref<Scene>& slot, std::string_view name, const Ref<Scene>& scene) {
    logs::debug(fmt::format("opening {}", name));
    keyboard().setFocus();
    discard(slot);
    // The slot is filled before create(), so that current() already gives the new scene while it
    // builds itself.
    slot = layer_->insertWithTag(name, scene);
    scene->create();
}

}  // namespace tavorin

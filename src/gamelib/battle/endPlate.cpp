/*
 * Builds the plate from back to front, sets it above its resting place and lets a tween bring it
 * down.
 */
#include "gamelib/battle/endPlate.h"

#include "engine/loop/tween.h"
#include "tools/particleLoader.h"
#include "ui/ui.h"

namespace tavorin {
namespace {

constexpr double slideHeight = 700;
constexpr Milliseconds slideTime = 500ms;

}  // namespace

EndPlate::EndPlate(const Options& options) {
    const double headerY = -options.boxSize.height / 2 - 60;
    add(newImage("assets/image/other/ironplate.png", {options.boxSize.width + 120, options.boxSize.height + 200}),
        {0, -30});
    add(particleLoader::newEmitter("assets/particle/3.json"), {0, headerY});
    if (!options.header.empty()) add(newImage(options.header), {0, headerY});
    add(ui::newSprite9Image("assets/image/box/box21.png", options.boxSize, 20));
    box_ = add(newGroup());
    // With the default place the plate starts at y = 560 - 700 = -140.
    setPosition({options.place.x, options.place.y - slideHeight});
    tween::to(*this, {.y = options.place.y, .time = slideTime});
    // Runs inside the constructor as the slide begins, before the caller holds the plate.
    options.onPlaced();
}

}  // namespace tavorin

/*
 * Hangs an award's icon in a shared effect layer and runs overlapping tweens on it, the last of
 * which removes it.
 */
#include "gamelib/eventShop/awardFly.h"

#include "engine/loop/tween.h"
#include "engine/system/random.h"
#include "gamelib/gUI/awardIcon.h"

namespace tavorin::gUI {

Ref<Group> createAwardFly(Group& root, const AwardTuple& format, Point from) {
    Ref<Group> layer = root.find("gEffectGroup").as<Group>();
    if (!layer) layer = root.insertWithTag("gEffectGroup", newGroup());
    layer->toFront();
    const auto fly = newGroup();
    layer->insert(fly, 0);
    fly->x = from.x;
    fly->y = from.y;
    const auto icon = fly->add(createIconWithNum(format));
    icon->isEnabled = false;
    const double sideways = screen::center.x - icon->width() / 2 + static_cast<double>(rng().between(-100, 100));
    tween::to(*fly, {.y = from.y - 80, .time = 100ms, .ease = easing::outQuint});
    // Starts as the 100 ms rise ends, since both tweens drive y.
    tween::to(*fly, {.y = screen::height, .time = 350ms, .delay = 100ms, .ease = easing::inCubic});
    tween::to(*fly, {.x = sideways, .time = 450ms, .ease = easing::inCubic});
    // The fade ends at 500 ms, after the fall and the sideways move end at 450 ms, so removal cuts
    // neither short.
    tween::to(*fly, {.alpha = 0, .time = 200ms, .delay = 300ms, .onComplete = {*fly, [fly] { fly->remove(); }}});
    return fly;
}

}  // namespace tavorin::gUI

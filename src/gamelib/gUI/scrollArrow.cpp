/*
 * Makes an arrow that moves a scroll area sideways. A tap ends in `glide`, which turns a signed
 * step into a target position within the area's range.
 */
#include "gamelib/gUI/scrollArrow.h"

#include <algorithm>

#include "engine/display/image.h"
#include "engine/input/press.h"
#include "tools/animations.h"

namespace tavorin::gUI {
namespace {

constexpr Milliseconds glideTime = 400ms;

void glide(ScrollArea& area, double way) {
    if (area.isLocked) return;
    const Bounds ends = area.range();
    area.stopFling();
    // Content moves against the way of the arrow: at x -200, a step of 300 towards the end aims at
    // -500, and one towards the start at 100, each then held within the range.
    area.scrollToPosition({.x = std::clamp(area.getContentPosition().x - way, ends.left, ends.right),
                           .time = glideTime,
                           .ease = easing::outCubic});
}

}  // namespace

Ref<Node> newScrollArrow(ScrollArea& area, const ScrollArrowOptions& options) {
    const bool isToStart = options.towards == Towards::start;
    const auto arrow = newImage(options.path);
    arrow->name = isToStart ? "leftArrow" : "rightArrow";
    if (isToStart) arrow->rotation = 180;
    animations::breathingScale(*arrow);
    trackPress(*arrow, {.scrollsWith = {area, [&area]() -> ScrollArea* { return &area; }},
                        .onRelease = {area, [&area, wanted = options.step, isToStart] {
                                          // The width is read at the tap, so the step follows an
                                          // area that was resized.
                                          const double step = wanted > 0 ? wanted : area.width();
                                          glide(area, isToStart ? -step : step);
                                      }}});
    return arrow;
}

}  // namespace tavorin::gUI

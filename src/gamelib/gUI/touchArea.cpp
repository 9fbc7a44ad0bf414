/*
 * Frames a rectangular hole with black, touch-blocking rectangles that reach to the edges of the
 * screen.
 */
#include "gamelib/gUI/touchArea.h"

#include "engine/display/shapes.h"
#include "gamelib/gColor.h"

namespace tavorin::gUI {

Ref<Group> createCanTouchArea(double x, double y, double width, double height) {
    const Bounds hole = Bounds::around({x, y}, {width, height});
    auto area = newGroup();
    // The bands above and below are only as wide as the hole, and the side ones take the full
    // height, so none overlap and a translucent frame has no darker corners.
    for (const Bounds& side :
         {Bounds{hole.left, 0, hole.right, hole.top}, Bounds{hole.right, 0, screen::width, screen::height},
          Bounds{hole.left, hole.bottom, hole.right, screen::height}, Bounds{0, 0, hole.left, screen::height}}) {
        // A hole that touches a screen edge leaves no room on that side.
        if (!side.isEmpty())
            area->add(newRect({side.width(), side.height()}, gColor::black), side.centre())->blockTouches();
    }
    return area;
}

}  // namespace tavorin::gUI

/*
 * Finds the dot by its name, so repeated calls of setRedDot on one target reuse a single dot, and
 * the position counts only in the call that adds it.
 */
#include "gamelib/gUI/redDot.h"

#include "engine/display/image.h"
#include "gamelib/gColor.h"
#include "ui/module/strokeText.h"

namespace tavorin::gUI {

Ref<Node> newRedDot(bool isShown) {
    auto dot = newImage("assets/image/other/red.png");
    dot->name = "red";
    dot->isVisible = isShown;
    return dot;
}

void setRedDot(Group& target, bool isShown, std::optional<Point> position) {
    Ref<Node> dot = target.find("red");
    if (!dot) {
        // Wholly inside, so that the dot does not shift a target that is anchored.
        dot = newRedDot();
        // Half a dot is taken off each side: with the right edge at 50 and a dot 20 wide, its
        // centre lands at 40.
        const Bounds inner = target.box().value_or(Bounds{}).grown(-dot->width() / 2);
        target.add(dot, position.value_or(Point(inner.right, inner.top)));
    }
    dot->isVisible = isShown;
}

Ref<Group> newRedBadge(Amount number) {
    auto badge = newGroup();
    badge->add(newRedDot())->setScale(1.5);
    badge->add(ui::newStrokeText(std::to_string(number), {.size = 23, .strokeColor = gColor::black}));
    return badge;
}

}  // namespace tavorin::gUI

#include "gamelib/tutorial/spotlight.h"

#include "engine/display/shapes.h"
#include "gamelib/gColor.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/gUI/touchArea.h"
#include "gamelib/taps.h"
#include "tools/animations.h"
#include "tools/layout.h"
#include "ui/module/sprite9Image.h"
#include "ui/module/strokeText.h"

namespace tavorin {
namespace {

Ref<Node> newRing(const Bounds& hole) {
    const auto ring = newImage("assets/image/bg/bg96.png");
    ring->setPosition(hole.centre());
    animations::breathingScale(*ring, {.hideScale = 0.95});
    return ring;
}

Ref<Node> newFrame(const Bounds& hole) {
    const auto frame = ui::newSprite9Image("assets/image/image9/image54.png", {hole.width() + 44, hole.height() + 54},
                                           ui::Edges(50, 42, 44, 26));
    frame->setPosition(hole.centre() + Point(8, 0.5));
    return frame;
}

/// Below the hole or, where there is no room, above it.
Ref<Group> newTextColumn(const std::vector<std::string>& lines, const Bounds& hole) {
    auto column = newGroup();
    for (const std::string& line : lines) {
        column->add(
            ui::newStrokeText(line, {.size = 26, .color = gColor::white, .strokeColor = gColor::black, .offset = 2}));
    }
    layout::bottomInY(0, column->children(), 5);
    column->setPosition({screen::center.x, hole.bottom + 40});
    if (column->y + column->height() > screen::height) column->y = hole.top - 60;
    if (const auto box = column->box()) {
        // Without a backing the lines would mingle with the screen's own texts.
        const Size size(box->width() + 32, box->height() + 16);
        column->add(newRoundedRect(size, 12, gColor::black.withAlpha(0.9)), box->centre())->toBack();
    }
    return column;
}

}  // namespace

Ref<Group> newSpotlight(const Spotlight& spotlight) {
    const Bounds& hole = spotlight.canTouchArea;
    auto group = newGroup();
    group->name = "spotlight";
    group->add(gUI::createCanTouchArea(hole.centre().x, hole.centre().y, hole.width(), hole.height()))->alpha = 0.5;

    const bool isRound = spotlight.box == Spotlight::Highlight::circle;
    animations::breathingAlpha(*group->insertWithTag("highlight", isRound ? newRing(hole) : newFrame(hole)));
    if (spotlight.finger) {
        group->insertWithTag("finger", gUI::createEffectSprite({.name = "finger", .time = 500ms, .loop = endless}),
                             hole.centre() + Point(50, 50) + *spotlight.finger);
    }
    const auto lines = group->add(newTextColumn(spotlight.plain, hole));
    if (spotlight.onLinesTapped) gFunc::touchRelease(*lines, spotlight.onLinesTapped);
    return group;
}

}  // namespace tavorin

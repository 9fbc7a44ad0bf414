/*
 * Stacks an icon, a glowing ring, a title, a red dot and a touch sensor into one tappable node.
 * The icon and the title sit in groups of their own, so that later art replaces their contents
 * without disturbing the order of the layers.
 */
#include "gamelib/activities/activityButton.h"

#include "engine/display/shapes.h"
#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/redDot.h"
#include "gamelib/gUI/sprites.h"
#include "gamelib/taps.h"
#include "tools/animations.h"

namespace tavorin {

ActivityButton::ActivityButton(const Options& options) {
    icon_ = add(newGroup());
    const auto ring =
        add(gUI::createEffectSprite({.name = "circle_light_3", .time = 1000ms, .loop = endless}), {-4, 2});
    ring->alpha = 0.7;
    ring->setScale(0.8);  // Any larger, it would take the taps on its neighbours.
    title_ = add(newGroup(), {0, 33});
    add(gUI::newRedDot(options.isRed), {28, -35});
    cover_ = add(newSensor({130, 130}));
    cover_->blockTouches();
    // Needs `cover_` to exist already.
    setCovered(false);
    setArt(options.icon, options.title);
    gFunc::setTap(*this, gUI::withClick(options.onTap));
}

void ActivityButton::setArt(std::string_view icon, std::string_view title) {
    // Clearing also takes away a spinner, which lives in the icon's group.
    icon_->clear();
    title_->clear();
    icon_->add(newImage(icon));
    title_->add(newImage(title));
}

void ActivityButton::addSpinner() {
    animations::circle(*icon_->insertWithTag("spinner", newImage("assets/image/other/loading.png")), 2000ms);
}

}  // namespace tavorin

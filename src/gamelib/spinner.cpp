/*
 * Makes a turning picture, alone or in a dark box over a mask that covers the screen.
 */
#include "gamelib/spinner.h"

#include "engine/display/shapes.h"
#include "tools/animations.h"
#include "ui/module/maskLayer.h"

namespace tavorin::gUI {
namespace {

constexpr Milliseconds turnTime = 2000ms;
constexpr Size boxSize{100, 100};
constexpr double boxRadius = 20;

}  // namespace

Ref<Image> createLoading(std::string_view picture) {
    const Ref<Image> spinner = newImage(picture);
    animations::circle(*spinner, turnTime);
    return spinner;
}

Ref<Group> createLoadingOverlay(const LoadingOverlayOptions& options) {
    const Ref<Group> overlay = newGroup();
    overlay->setPosition(screen::center);
    // Added before the box so that it lies beneath it, and outside it so that the box's fade
    // leaves it alone. NetScreen relies on its being the first child.
    overlay->add(ui::newMaskLayer(), {0, 0});

    const Ref<Group> box = overlay->add(newGroup());
    box->add(newRoundedRect(boxSize, boxRadius, Color::grey(0).withAlpha(0.5)));
    box->add(createLoading(options.picture));
    // With no delay the box keeps its full alpha from the start.
    if (options.delay > 0ms) {
        box->alpha = 0.01;
        tween::to(*box, {.alpha = 1, .delay = options.delay});
    }
    return overlay;
}

}  // namespace tavorin::gUI

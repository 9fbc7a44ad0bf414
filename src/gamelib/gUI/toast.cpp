/*
 * Shows a message on a plate at the screen's centre, which fades in, waits, fades out and removes
 * itself.
 */
#include "gamelib/gUI/toast.h"

#include "gamelib/gColor.h"
#include "ui/ui.h"

namespace tavorin::gUI {

Ref<Group> toast(std::string_view text, Milliseconds time) {
    constexpr Milliseconds fadeTime = 100ms;
    const auto plate = stage().add(newGroup());
    plate->name = "toast";
    plate->setPosition(screen::center);
    plate->add(newImage("assets/image/image9/image41.png"));
    plate->add(
        ui::newStrokeText(text, {.size = 40, .color = gColor::lightWhite, .strokeColor = gColor::black, .offset = 2}));

    tween::from(*plate, {.alpha = 0, .time = fadeTime});
    // The delay counts from now, not from the end of the fade-in: with 1000 ms the plate starts to
    // fade at 1000 and is removed at 1100.
    tween::to(*plate,
              {.alpha = 0, .time = fadeTime, .delay = time, .onComplete = {*plate, [plate] { plate->remove(); }}});
    return plate;
}

}  // namespace tavorin::gUI

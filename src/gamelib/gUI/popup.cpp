/*
 * Layers a pop-up as shade, pivot and panel, and ties its closing to the end of the animation: a
 * close action plays the sound, `popOut` shrinks the pivot, and then the pop-up is removed and the
 * caller's action runs.
 */
#include "gamelib/gUI/popup.h"

#include "gamelib/gMusic.h"
#include "tools/animations.h"
#include "ui/module/maskLayer.h"

namespace tavorin::gUI {

Popup::Popup(double shade)
    : shade_(add(ui::newMaskLayer(std::max(shade, 0.01)))),
      pivot_(add(newGroup(), screen::center)),
      panel_(pivot_->add(newGroup(), screen::center * -1)) {}

void Popup::popIn(Action onShown) {
    animations::popIn(*pivot_, {.onComplete = std::move(onShown)});
}

void Popup::popOut(Action onClosed) {
    animations::popOut(*pivot_, {.onComplete = {*this, [this, onClosed] {
                                                    remove();
                                                    onClosed();
                                                }}});
}

Action Popup::closeAction(Action onClosed) {
    return withClick({*this, [this, onClosed] { popOut(onClosed); }});
}

Action withClick(Action action) {
    return {gMusic(), [action = std::move(action)] {
                gMusic().playEffect("button");
                action();
            }};
}

}  // namespace tavorin::gUI

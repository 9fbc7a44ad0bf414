#include "gamelib/battle/bloodBar.h"

#include "gamelib/gColor.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {

BloodBar::BloodBar(const Options& options) {
    const Size inside(options.width - 10, 20);
    add(newImage("assets/image/progress/progress9_bg.png", {options.width, 30}));
    const Ref<Node> trail = options.trailPath.empty() ? Ref<Node>(newRoundedRect(inside, 4, gColor::hex("c6b209")))
                                                      : newImage(options.trailPath, inside);
    trail_ = gUI::pakProgress(add(trail), options.value);
    main_ = gUI::pakProgress(add(newImage("assets/image/progress/progress9.png", inside)), options.value);
    // White with a full outline, to read over both the red bar and its dark track.
    label_ =
        add(ui::newStrokeText("", {.size = 24, .color = gColor::white, .strokeColor = gColor::black, .offset = 2}));
}

void BloodBar::setValue(double value) {
    main_.setValue(value);
    trail_.transitionToValue(value, 1000ms);
}

void BloodBar::showPercent(double percent) {
    setLabel("血量：" + numlib::text(percent) + "%");
}

}  // namespace tavorin

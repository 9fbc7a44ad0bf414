#include "gamelib/battle/bloodBar.h"

#include "gamelib/gColor.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {

BloodBar::BloodBar(const Options& options) : trailTime_(options.trailTime) {
    const Size inside(options.width - 10, 20);
    add(newImage("assets/image/progress/progress9_bg.png", {options.width, 30}));
    const Ref<Node> trail = options.trailPath.empty() ? Ref<Node>(newRoundedRect(inside, 4, gColor::hex("c6b209")))
                                                      : newImage(options.trailPath, inside);
    trail_ = gUI::pakProgress(add(trail), options.value);
    main_ = gUI::pakProgress(add(newImage("assets/image/progress/progress9.png", inside)), options.value);
    label_ = add(ui::newStrokeText("", {.color = options.labelColor, .strokeColor = gColor::black}));
}

void BloodBar::setValue(double value) {
    main_.setValue(value);
    trail_.transitionToValue(value, trailTime_);
}

void BloodBar::showPercent(double percent) {
    setLabel("血量：" + numlib::text(percent) + "%");
}

}  // namespace tavorin

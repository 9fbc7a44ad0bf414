#include "gamelib/battle/bloodBar.h"

#include <algorithm>
#include <cmath>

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
    // A full outline, to read over both the red bar and its dark track.
    label_ = add(ui::newStrokeText(
        "", {.size = options.labelSize, .color = options.labelColor, .strokeColor = gColor::black, .offset = 2}));
}

void BloodBar::setValue(double value, bool trailGlides) {
    main_.setValue(value);
    if (trailGlides) return trail_.transitionToValue(value, trailTime_);
    trail_.jumpToValue(value);
}

void BloodBar::showPercent(double percent) {
    setLabel("血量：" + numlib::text(percent) + "%");
}

double BloodBar::shareOf(Amount current, Amount full) {
    return full > 0 ? std::clamp(static_cast<double>(current) / static_cast<double>(full), 0.0, 1.0) : 0;
}

void BloodBar::showBlood(Amount current, Amount full, const BloodText& text, bool trailGlides) {
    const double share = shareOf(current, full);
    setValue(share * 100, trailGlides);
    if (text.kind == BloodText::Kind::number) return setLabel("血量：" + std::to_string(std::max<Amount>(current, 0)));
    double percent = std::floor(share * 10'000) / 100;
    if (share > 0) percent = std::max(percent, text.leastPercent);
    showPercent(percent);
}

}  // namespace tavorin

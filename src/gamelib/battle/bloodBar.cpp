/*
 * Draws a boss's blood as bars and as words. Both forms of the percent text bound their input to 0
 * to 100, then hand a raw and a floored percent to one helper that picks the digits. The bars run
 * on the same scale of 0 to 100, so a share is multiplied by 100 on its way in. In the single look
 * trail_ is left unset, which is why code that moves the bars asks isSingle_ first.
 */
#include "gamelib/battle/bloodBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "gamelib/gColor.h"
#include "ui/ui.h"
#include "util/numlib.h"

namespace tavorin {
namespace {

/// `floored` is `raw` floored to two decimals.
std::string percentText(double raw, double floored, const BloodText& text) {
    if (text.digits == BloodText::Digits::shortOrRounded) {
        std::string shown = numlib::pointTwo(raw);
        // The padding to five characters is no part of what is shown.
        shown.erase(0, shown.find_first_not_of(' '));
        return shown;
    }
    // Flooring can bring a living boss to 0: a raw 0.004 floors to 0, and a leastPercent of 0.01
    // lifts it to 0.01. An exact 0 is left alone.
    const double shown = raw > 0 ? std::max(floored, text.leastPercent) : floored;
    return text.digits == BloodText::Digits::bothDecimals ? fmt::format("{:.2f}", shown) : numlib::text(shown);
}

}  // namespace

std::string bloodPercentText(Amount current, Amount full, const BloodText& text) {
    // Keeps a zero divisor from the division below, and a high bound under the low one from
    // std::clamp.
    if (full <= 0) return percentText(0, 0, text);
    const auto left = static_cast<double>(std::clamp<Amount>(current, 0, full));
    const auto whole = static_cast<double>(full);
    // Multiplying before dividing keeps whole percents exact: 29 of 100 gives 290000 / 100 = 2900,
    // then 29, whereas 29 / 100 * 100 comes out just under 29 in a double and would floor to
    // 28.99.
    return percentText(left / whole * 100, std::floor(left * 10'000 / whole) / 100, text);
}

std::string bloodPercentText(double percent, const BloodText& text) {
    percent = std::clamp(percent, 0.0, 100.0);
    return percentText(percent, numlib::numPointTwo(percent), text);
}

BloodBar::BloodBar(const Options& options) : isSingle_(options.look == Look::single), trailTime_(options.trailTime) {
    if (isSingle_) {
        add(newImage("assets/image/progress/progress13_bg.png"));
        main_ =
            gUI::pakProgress(add(newImage("assets/image/progress/progress9.png", {options.width, 23})), options.value);
        label_ = add(newText("", {.size = options.labelSize, .color = options.labelColor}), {}, anchor::center);
        return;
    }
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
    if (isSingle_) return trailGlides ? main_.transitionToValue(value, trailTime_) : main_.jumpToValue(value);
    main_.setValue(value);
    if (trailGlides) return trail_.transitionToValue(value, trailTime_);
    trail_.jumpToValue(value);
}

void BloodBar::showPercent(double percent, const BloodText& text, bool trailGlides) {
    setValue(percent, trailGlides);
    setLabel((text.isLabelled ? "血量：" : "") + bloodPercentText(percent, text) + "%");
}

double BloodBar::shareOf(Amount current, Amount full) {
    // The bounds keep odd input inside the bar: 1200 of 1000 gives 1, and -30 of 1000 gives 0.
    return full > 0 ? std::clamp(static_cast<double>(current) / static_cast<double>(full), 0.0, 1.0) : 0;
}

void BloodBar::showBlood(Amount current, Amount full, const BloodText& text, bool trailGlides) {
    const double share = shareOf(current, full);
    setValue(share * 100, trailGlides);
    const std::string label = text.isLabelled ? "血量：" : "";
    // The number needs its own floor at 0, since the bounds of the share do not reach it: a blood
    // of -30 reads 0.
    if (text.kind == BloodText::Kind::number) return setLabel(label + std::to_string(std::max<Amount>(current, 0)));
    setLabel(label + bloodPercentText(current, full, text) + "%");
}

}  // namespace tavorin

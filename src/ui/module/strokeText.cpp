/*
 * Builds outlined and shadowed texts from the echoes of Text: eight around a circle make the
 * outline, a single one makes the shadow.
 */
#include "ui/module/strokeText.h"

#include <numbers>

namespace tavorin::ui {

StrokeText::StrokeText(std::string_view text, const StrokeTextOptions& options)
    : Text(text, {options.size, options.color, options.width, options.height, options.align, options.font}) {
    std::vector<Point> around;
    for (int eighth = 0; eighth < 8; ++eighth) {
        // Steps of 45 degrees at equal distance: with an offset of 1 the diagonal echo lies at
        // about (0.71, 0.71), not (1, 1), which keeps the outline even.
        const double angle = eighth * std::numbers::pi / 4;
        around.push_back(Point(std::cos(angle), std::sin(angle)) * options.offset);
    }
    setEchoes(std::move(around));
    setStrokeColor(options.strokeColor);
}

Ref<StrokeText> newStrokeText(std::string_view text, const StrokeTextOptions& options) {
    return make<StrokeText>(text, options);
}

Ref<Text> newShadowText(std::string_view text, const ShadowTextOptions& options) {
    // The shadow options carry no alignment, so it is fixed to the left.
    auto shadowed =
        newText(text, {options.size, options.color, options.width, options.height, Align::left, options.font});
    shadowed->setEchoes({options.offset});
    shadowed->setEchoColor(options.shadowColor);
    return shadowed;
}

}  // namespace tavorin::ui

/*
 * Declares a text with an outline and a factory for one with a shadow, each with options whose
 * defaults let a caller name just the fields that differ.
 */
#pragma once

#include "engine/display/text.h"

namespace tavorin::ui {

struct StrokeTextOptions {
    double size = 22;
    Color color;
    Color strokeColor = Color::grey(0.5);
    // The radius of the circle on which the outline's echoes lie.
    double offset = 1;
    double width = 0;
    double height = 0;
    Align align = Align::left;
    Font font = Font::regular;
};

/// A text with an outline, which keeps it readable over pictures.
class StrokeText : public Text {
public:
    StrokeText(std::string_view text, const StrokeTextOptions& options);

    // The outline consists of echoes, so setEchoColor on this text changes the same colour.
    void setStrokeColor(Color color) { setEchoColor(color); }
};

Ref<StrokeText> newStrokeText(std::string_view text, const StrokeTextOptions& options = {});

struct ShadowTextOptions {
    double size = 22;
    Color color;
    Color shadowColor = Color::grey(0.5);
    // A shift along each axis, unlike the outline's single distance.
    Point offset{2, 2};
    double width = 0;
    double height = 0;
    Font font = Font::regular;
};

Ref<Text> newShadowText(std::string_view text, const ShadowTextOptions& options = {});

}  // namespace tavorin::ui

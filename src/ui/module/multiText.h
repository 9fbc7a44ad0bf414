#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"

namespace tavorin::ui {

struct TextPiece {
    TextPiece(const char* text) : text(text) {}
    TextPiece(std::string text) : text(std::move(text)) {}
    TextPiece(std::string text, Color color, bool staysWhole = false)
        : text(std::move(text)), color(color), staysWhole(staysWhole) {}

    std::string text;
    std::optional<Color> color;
    /// Starts on a new line when it does not fit the rest of this one.
    bool staysWhole = false;
};

struct MultiTextOptions {
    std::vector<TextPiece> texts;
    double size = 22;
    double width = screen::width;
    /// Extra space between lines.
    double yDis = 0;
    /// By default the game's text colour.
    std::optional<Color> defaultColor;
    Font font = Font::regular;
};

/// A run of differently coloured pieces, wrapped character by character. Its origin is its top-left corner.
class MultiText : public Group {
public:
    explicit MultiText(const MultiTextOptions& options);

    int lineNum() const { return static_cast<int>(lines_.size()); }
    /// The texts on a line, counted from 1.
    const std::vector<Ref<Text>>& lineObject(int line) const { return lines_.at(line - 1); }
    /// All pieces as one text.
    std::string_view caption() const override { return whole_; }

private:
    std::vector<std::vector<Ref<Text>>> lines_{1};
    std::string whole_;
};

/// `newMultiText({.texts = {"成功充值", {amount, gColor::green}, "元寶"}, .size = 28, .width = 440})`
Ref<MultiText> newMultiText(const MultiTextOptions& options);

}  // namespace tavorin::ui

namespace tavorin::common {

/// The text in lines no wider than `maxWidth` when drawn.
std::vector<std::string> uWidth(std::string_view text, double maxWidth, double fontSize, Font font = Font::bold);

}  // namespace tavorin::common

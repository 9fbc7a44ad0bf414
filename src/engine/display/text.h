#pragma once

#include "engine/display/leaf.h"
#include "engine/draw/fonts.h"

namespace tavorin {

enum class Align { left, center, right };

/// How much of the spare width lies before a line.
constexpr double shareOf(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

struct TextStyle {
    double size = 22;
    /// By default the game's text colour.
    std::optional<Color> color;
    /// The box in which it wraps; 0 takes the size of the text. What is lower than a given height is not shown.
    double width = 0;
    double height = 0;
    Align align = Align::left;
    Font font = Font::regular;
};

class Text : public Leaf {
public:
    Text(std::string_view text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setSize(Size size) override;
    int lineCount() const { return lineCount_; }
    std::string_view caption() const override { return text_; }

    /// The top-left corner, within its box, of the character at an index; past the end, of the next one to come.
    Point placeOf(std::size_t index) const;

    /// Copies drawn beneath it at these offsets, which make an outline or a shadow.
    void setEchoes(std::vector<Point> offsets) { echoes_ = std::move(offsets); }
    void setEchoColor(Color color) { echoColor_ = color; }

protected:
    void draw(Canvas& canvas, const Transform& toOutput, double opacity) const override;

private:
    struct Letter {
        char32_t character;
        Point at;
    };

    void layOut();

    std::string text_;
    TextStyle style_;
    std::vector<Letter> letters_;  // Ends with a mark for the end of the text.
    int lineCount_ = 1;
    std::vector<Point> echoes_;
    Color echoColor_;
};

Ref<Text> newText(std::string_view text, const TextStyle& style = {});

enum class Breaking {
    anywhere,      ///< before the character that no longer fits, which the kit's measuring of widths expects
    keepingMarks,  ///< as a text box or a multi-text does: a closing mark such as "，" takes the character before it
                   ///< to the next line
};

/// Where each line after the first begins when the characters wrap at `width`, the first line starting at `indent`.
/// A line also breaks after "\n".
std::vector<std::size_t> lineBreaks(std::u32string_view characters, double size, Font font, double width,
                                    double indent = 0, Breaking breaking = Breaking::anywhere);

}  // namespace tavorin

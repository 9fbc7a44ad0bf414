/*
 * Breaks text into lines that fit a width. `MultiText` lays its pieces out with a pen that starts
 * each piece where the last one ended and drops to the left edge for a new line; `uWidth` gives
 * plain lines without drawing.
 */
#include "ui/module/multiText.h"

#include "engine/core/utf8.h"
#include "util/text.h"

namespace tavorin {
namespace {

/// Where not even one character fits after `indent`, the first line is empty.
std::vector<std::string> wrap(std::string_view text, double size, Font font, double width, double indent,
                              Breaking breaking = Breaking::anywhere) {
    const std::u32string characters = utf8::decode(text);
    auto ends = lineBreaks(characters, size, font, width, indent, breaking);
    // Closes the last line, so even an empty text yields one line. Five characters with breaks at
    // 2 and 4 become 0-2, 2-4 and 4-5.
    ends.push_back(characters.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (const std::size_t end : ends) {
        lines.push_back(utf8::encode(characters.substr(start, end - start)));
        start = end;
    }
    return lines;
}

}  // namespace

std::vector<std::string> common::uWidth(std::string_view text, double maxWidth, double fontSize, Font font) {
    if (text.empty()) return {};
    auto lines = wrap(text, fontSize, font, maxWidth, 0);
    // A first line that is still too wide gets an empty line before it.
    if (fonts().measure(lines.front(), fontSize, font) > maxWidth) lines.emplace(lines.begin());
    return lines;
}

namespace ui {

MultiText::MultiText(const MultiTextOptions& options) {
    Point pen;
    const auto newLine = [&] {
        pen = {0, pen.y + options.size * Fonts::lineHeight + options.yDis};
        lines_.emplace_back();
    };
    for (const TextPiece& piece : options.texts) {
        whole_ += piece.text;
        const TextStyle style{
            .size = options.size, .color = piece.color ? piece.color : options.defaultColor, .font = options.font};
        bool followsBreak = false;
        for (const std::string& part : common::split(piece.text, "\n")) {
            const bool movesDown = piece.staysWhole && fonts().measure(part, options.size) > options.width - pen.x;
            // The first part carries on the current line; each later one follows a line break. A
            // break and a part that does not fit share one new line.
            if (std::exchange(followsBreak, true) || movesDown) newLine();
            bool continues = false;
            // A closing mark such as "：" never begins a line: it takes the character before it down.
            for (const std::string& line :
                 wrap(part, options.size, Font::regular, options.width, pen.x, Breaking::keepingMarks)) {
                if (std::exchange(continues, true)) newLine();
                // `lines_` starts with one empty line, so `back` is valid from the first piece.
                pen.x += lines_.back().emplace_back(add(newText(line, style), pen, anchor::topLeft))->width();
            }
        }
    }
}

Ref<MultiText> newMultiText(const MultiTextOptions& options) {
    return make<MultiText>(options);
}

}  // namespace ui
}  // namespace tavorin

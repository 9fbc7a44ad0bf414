/*
 * Turns text into letters with places and draws them as rectangles of glyph pictures. layOut()
 * takes the breaks from lineBreaks(), places the characters, settles size_ and only then aligns
 * the lines. draw() collects the visible glyphs once, then lays them down for each echo and last
 * for the fill.
 */
#include "engine/display/text.h"

#include <cmath>

#include "engine/core/utf8.h"

namespace tavorin {

namespace {

// Marks that close a phrase are not set at the head of a line, as in any printed Chinese text.
bool closesPhrase(char32_t character) {
    static constexpr std::u32string_view marks = U"，。、；：！？）」』》〉】〕…,.;:!?)";
    return marks.find(character) != std::u32string_view::npos;
}

}  // namespace

// Returns where each new line begins, leaving out the first line. A newline belongs to the line it
// ends, so characters that end in one give their own count as the last break.
std::vector<std::size_t> lineBreaks(std::u32string_view characters, double size, Font font, double width, double indent,
                                    Breaking breaking) {
    // Sums of advances carry rounding errors, which must not break a line that fits exactly.
    constexpr double tolerance = 1e-6;
    std::vector<std::size_t> breaks;
    std::size_t lineStart = 0;
    double x = indent;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const double advance = fonts().advance(characters[i], font) * size;
        if (characters[i] == U'\n') {
            breaks.push_back(i + 1);
            lineStart = i + 1;
            x = 0;
        } else if (x > 0 && x + advance > width + tolerance) {
            // The character before a closing mark goes down with it, unless it is all that the line holds.
            const bool carriesOne = breaking == Breaking::keepingMarks && closesPhrase(characters[i]) &&
                                    i >= lineStart + 2 && !closesPhrase(characters[i - 1]);
            // Take a width of 50 and advances of 16: characters 0 to 2 fill 48, and character 3
            // overflows. The break is then at 3, or at 2 if character 3 is a closing mark that
            // takes character 2 along, and the new line starts with x at 16.
            const std::size_t at = carriesOne ? i - 1 : i;
            breaks.push_back(at);
            lineStart = at;
            x = carriesOne ? fonts().advance(characters[at], font) * size : 0;
        }
        x += advance;
    }
    return breaks;
}

Text::Text(std::string_view text, const TextStyle& style) : text_(text), style_(style) {
    Leaf::setColor(style.color.value_or(fonts().defaultColor));
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Text::setSize(Size size) {
    // Only a dimension that differs from the present one becomes fixed: an automatic 100 by 20
    // text set to 60 by 20 wraps at 60 and may still grow in height.
    if (size.width != size_.width) style_.width = size.width;
    if (size.height != size_.height) style_.height = size.height;
    layOut();
}

void Text::layOut() {
    // The closing zero gives even an empty text one letter, and marks the place behind the last
    // character.
    const std::u32string characters = utf8::decode(text_) + U'\0';
    auto ends = lineBreaks(characters, style_.size, style_.font, style_.width > 0 ? style_.width : INFINITY, 0,
                           Breaking::keepingMarks);
    ends.push_back(characters.size());
    lineCount_ = static_cast<int>(ends.size());

    const double lineHeight = style_.size * Fonts::lineHeight;
    std::vector<double> widths;
    letters_.clear();
    for (const std::size_t end : ends) {
        Point pen(0, widths.size() * lineHeight);
        while (letters_.size() < end) {
            letters_.push_back({characters[letters_.size()], pen});
            pen.x += fonts().advance(letters_.back().character, style_.font) * style_.size;
        }
        widths.push_back(pen.x);
    }
    size_ = {style_.width > 0 ? style_.width : std::ranges::max(widths),
             style_.height > 0 ? style_.height : lineCount_ * lineHeight};

    const double share = shareOf(style_.align);
    for (std::size_t line = 0, i = 0; line < ends.size(); ++line) {
        // This needs the final width: a line of 60 in a width of 100 moves by 20 at a share of
        // 0.5.
        for (; i < ends[line]; ++i) letters_[i].at.x += (size_.width - widths[line]) * share;
    }
}

Point Text::placeOf(std::size_t index) const {
    // An index past the end gives the place of the closing zero, so letters_ must not be empty.
    return letters_[std::min(index, letters_.size() - 1)].at;
}

void Text::draw(Canvas& canvas, const Transform& toOutput, double opacity) const {
    if (!canvas.shows(toOutput(box()->grown(style_.size)))) return;
    const int pixelSize = static_cast<int>(std::lround(std::clamp(style_.size * canvas.scale(), 1.0, 500.0)));
    // Unscaled text lies on whole pixels, at exactly the size at which it was rasterised, which keeps it crisp.
    const bool isCrisp =
        toOutput.b == 0 && std::abs(toOutput.a - canvas.scale()) + std::abs(toOutput.d - canvas.scale()) < 1e-6;
    // Scaled or turned text is stretched to make up for the rounded pixel size: size 10.4 at
    // canvas scale 1 is rasterised at 10, so a pixel covers 1.04 points.
    const double pointsPerPixel = isCrisp ? 1 / canvas.scale() : style_.size / pixelSize;

    struct Placed {
        // Being a reference, it needs glyphs fetched for earlier letters to stay in place while
        // later ones are fetched.
        const Glyph& glyph;
        Bounds target;
    };
    std::vector<Placed> placed;
    placed.reserve(letters_.size());
    for (const Letter& letter : letters_) {
        // Letters come line by line downwards, so no later one fits either. The first line is
        // exempt and shows even in a box too low for it.
        if (letter.at.y > 0 && letter.at.y + style_.size > size_.height) break;
        if (!canvas.shows(toOutput(Bounds::around(letter.at, {4 * style_.size, 4 * style_.size})))) continue;
        const Glyph& glyph = fonts().glyph(letter.character, style_.font, pixelSize);
        if (!glyph.page) continue;
        Point pen = letter.at + Point(0, style_.size * Fonts::baseline);
        if (isCrisp) {
            const Point pixel = toOutput(pen);
            // At scale 2, a pen at pixel 10.3 moves back by 0.3 pixels, which is 0.15 points.
            pen = pen + Point(std::round(pixel.x) - pixel.x, std::round(pixel.y) - pixel.y) * pointsPerPixel;
        }
        const Size extent(glyph.source.width() * pointsPerPixel, glyph.source.height() * pointsPerPixel);
        placed.push_back({glyph, Bounds::at(pen + glyph.offset * pointsPerPixel, extent)});
    }

    const Tint echoTint = tintOf(echoColor_, opacity);
    for (const Point echo : echoes_) {
        const Transform shifted = toOutput.shifted(echo);
        for (const auto& [glyph, target] : placed) {
            canvas.rectangle({.picture = glyph.page, .blend = blend}, shifted, target, glyph.source, echoTint);
        }
    }
    // Echoes add up to a hard edge, against which the fill looks thin unless it is laid on twice.
    for (int coat = echoes_.size() > 1 ? 2 : 1; coat > 0; --coat) {
        for (const auto& [glyph, target] : placed) {
            canvas.rectangle({.picture = glyph.page, .blend = blend}, toOutput, target, glyph.source,
                             tintsOf(target, opacity));
        }
    }
}

Ref<Text> newText(std::string_view text, const TextStyle& style) {
    return make<Text>(text, style);
}

}  // namespace tavorin

#pragma once

#include <array>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/module.h"
#include "engine/draw/pictures.h"

namespace tavorin {

enum class Font { regular, bold };

/// Where a rasterised character lies in the atlas, and how far that is from the pen on the baseline.
struct Glyph {
    const Picture* page = nullptr;
    Bounds source;
    Point offset;
};

/// The system font: its measures, which do not depend on the window, and its glyphs, rasterised at the output scale.
class Fonts : public Module<Fonts> {
public:
    /// As multiples of the font size.
    static constexpr double lineHeight = 1.25;
    static constexpr double baseline = 1.005;

    Fonts();
    ~Fonts();

    /// How far a character moves the pen, as a multiple of the font size.
    double advance(char32_t character, Font font);
    double measure(std::string_view text, double size, Font font = Font::regular);
    /// While new glyphs are put off, one not rasterised yet comes back without a page, and is noted.
    const Glyph& glyph(char32_t character, Font font, int pixelSize);
    void putOffNewGlyphs() { isPuttingOff_ = true; }
    /// Rasterises the glyphs put off, and puts off no more. Returns whether there were any.
    bool makePutOffGlyphs();
    /// Starts the atlas afresh when it has grown large. Returns whether it did; only between frames.
    bool trim();

    /// Of every new text.
    Color defaultColor;

private:
    class Face;

    Face& face(Font font);
    Glyph rasterise(char32_t character, Font font, int pixelSize);
    /// Finds room in the atlas, shelf by shelf, and leaves `pen_` at its corner.
    Picture& reserve(int width, int height);

    std::array<std::unique_ptr<Face>, 2> faces_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<std::uint64_t> putOff_;
    bool isPuttingOff_ = false;
    std::deque<Picture> pages_;
    std::size_t page_ = 0;
    int penX_ = 0, penY_ = 0, shelfHeight_ = 0;
};

inline Fonts& fonts() {
    return Fonts::instance();
}

}  // namespace tavorin

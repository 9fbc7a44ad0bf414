/*
 * Finds the system font through fontconfig, measures its characters and packs their rasterised
 * glyphs into square atlas pages. Measuring and rasterising share one open font per weight, so
 * each asks `at` for its size before using it. A lookup in `glyph` either hits the cache or goes
 * through `rasterise`, which has `reserve` place the pen, copies the pixels there and then moves
 * the pen on. Glyphs point into their pages, so all of them go together when `trim` starts again.
 */
#include "engine/draw/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/draw/sdl.h"

namespace tavorin {
namespace {

constexpr int measuringSize = 1000;
constexpr int pageSide = 1024;
// Compared with the index of the page being filled: `trim` acts once a fifth page is begun.
constexpr std::size_t mostPages = 4;
constexpr int padding = 1;  // Keeps a neighbour from bleeding in when a glyph is scaled.

struct FontFile {
    std::string path;
    int index = 0;
};

// Fontconfig answers with the nearest match, which may be another font. With no match the path
// stays empty, and opening it makes `Face` throw.
FontFile findFontFile(Font font) {
    const char* query = font == Font::bold ? "Noto Sans CJK TC:lang=zh-tw:bold" : "Noto Sans CJK TC:lang=zh-tw";
    const Unique<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Unique<FcPattern, FcPatternDestroy> wish(FcNameParse(reinterpret_cast<const FcChar8*>(query)));
    FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());
    FcResult result{};
    const Unique<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wish.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
    // The path belongs to `match`, so it is copied before that is released.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    return file;
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(const FontFile& file) : font_(TTF_OpenFontIndex(file.path.c_str(), size_, file.index)) {
        if (!font_) throw std::runtime_error("no usable font is installed; the game needs Noto Sans CJK TC");
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }

    TTF_Font* at(int size) {
        // Setting a size makes the library drop its cached glyphs, so it is set only when it
        // differs.
        if (size != std::exchange(size_, size)) TTF_SetFontSize(font_.get(), size);
        return font_.get();
    }

    std::unordered_map<char32_t, double> advances;

private:
    // Declared before `font_`, whose initialiser reads it.
    int size_ = measuringSize;
    Unique<TTF_Font, TTF_CloseFont> font_;
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts must be closed before the library quits; left to the members' own destruction,
    // they would close after it.
    faces_ = {};
    TTF_Quit();
}

Fonts::Face& Fonts::face(Font font) {
    auto& face = faces_[static_cast<std::size_t>(font)];
    if (!face) face = std::make_unique<Face>(findFontFile(font));
    return *face;
}

double Fonts::advance(char32_t character, Font font) {
    if (character < U' ') return 0;
    // An entry is made once per character, so a missing glyph is logged once. An advance of 560 at
    // the measuring size is kept as 0.56.
    const auto [entry, isNew] = face(font).advances.try_emplace(character);
    if (isNew) {
        TTF_Font* measuring = face(font).at(measuringSize);
        if (!TTF_GlyphIsProvided32(measuring, character)) {
            logs::warning(fmt::format("the font has no glyph for U+{:04X}", static_cast<std::uint32_t>(character)));
        }
        int advance = 0;
        TTF_GlyphMetrics32(measuring, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<double>(advance) / measuringSize;
    }
    return entry->second;
}

double Fonts::measure(std::string_view text, double size, Font font) {
    double width = 0;
    for (const char32_t character : utf8::decode(text)) width += advance(character, font) * size;
    return width;
}

const Glyph& Fonts::glyph(char32_t character, Font font, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, pageSide / 2);
    // Character in the upper half, size and weight in the lower: a bold "A" at 24 pixels gives
    // 0x41 above and 24 * 2 + 1 = 49 below. `makePutOffGlyphs` takes it apart again.
    const std::uint64_t key = std::uint64_t{character} << 32 | pixelSize << 1 | (font == Font::bold);
    if (isPuttingOff_ && !glyphs_.contains(key)) {
        static const Glyph none;
        if (character > U' ') putOff_.push_back(key);
        return none;
    }
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    // Spaces keep an empty glyph, and so does a character that could not be rasterised, which is
    // not tried again until `trim`.
    if (isNew && character > U' ') entry->second = rasterise(character, font, pixelSize);
    return entry->second;
}

bool Fonts::makePutOffGlyphs() {
    // Cleared first, or `glyph` would add to the list being walked. A key noted twice is
    // rasterised once, as the second finds it cached.
    isPuttingOff_ = false;
    for (const std::uint64_t key : putOff_) {
        glyph(static_cast<char32_t>(key >> 32), key & 1 ? Font::bold : Font::regular,
              static_cast<int>((key & 0xffffffff) >> 1));
    }
    return !std::exchange(putOff_, {}).empty();
}

Glyph Fonts::rasterise(char32_t character, Font font, int pixelSize) {
    TTF_Font* sized = face(font).at(pixelSize);
    const sdl::Surface surface(TTF_RenderGlyph32_Blended(sized, character, {255, 255, 255, 255}));
    if (!surface || std::max(surface->w, surface->h) + 2 * padding > pageSide) return {};

    Picture& page = reserve(surface->w + 2 * padding, surface->h + 2 * padding);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        std::uint32_t* target = &page.pixels[(penY_ + padding + y) * pageSide + penX_ + padding];
        // Coverage goes into all four bytes, which is white with premultiplied alpha: 0x80 becomes
        // 0x80808080.
        for (int x = 0; x < surface->w; ++x) target[x] = (row[x] >> 24) * 0x01010101u;
    }

    int left = 0, top = 0;
    TTF_GlyphMetrics32(sized, character, &left, nullptr, nullptr, &top, nullptr);
    const Glyph glyph{.page = &page,
                      .source = Bounds::at({penX_, penY_}, {surface->w + 2 * padding, surface->h + 2 * padding}),
                      .offset = {std::min(left, 0) - padding, -std::max(TTF_FontAscent(sized), top) - padding}};
    // Its texture takes the glyph's pixels alone: all of a page's took milliseconds, for each new glyph of a frame.
    page.changed(glyph.source);
    penX_ += surface->w + 2 * padding;
    return glyph;
}

Picture& Fonts::reserve(int width, int height) {
    // With the pen at 1000, a width of 30 would reach 1030, so a new shelf starts below the
    // tallest glyph of this one.
    if (penX_ + width > pageSide) {
        penX_ = 0;
        penY_ += std::exchange(shelfHeight_, 0);
    }
    if (penY_ + height > pageSide) {
        penX_ = penY_ = shelfHeight_ = 0;
        ++page_;
    }
    // Nearly every frame draws words: its texture, made again, took milliseconds.
    if (page_ == pages_.size()) pages_.push_back({.size = {pageSide, pageSide}, .isPinned = true, .isScanned = false});
    // Gives a page emptied by `trim` its pixels back; one in use already has this size.
    pages_[page_].pixels.resize(pageSide * pageSide);
    shelfHeight_ = std::max(shelfHeight_, height);
    return pages_[page_];
}

bool Fonts::trim() {
    if (page_ < mostPages) return false;
    // Advances stay, as they hold for every pixel size.
    glyphs_.clear();
    for (Picture& page : pages_) {
        page.pixels = {};
        ++page.revision;
    }
    page_ = penX_ = penY_ = shelfHeight_ = 0;
    return true;
}

}  // namespace tavorin

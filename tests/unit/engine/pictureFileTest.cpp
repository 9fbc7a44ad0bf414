/*
 * Builds small PNG and JPEG files on disk with the coding libraries and checks that `PictureFile`
 * and `Bitmap::load` decode them to the right pixels or refuse them. For a PNG, `writePng` derives
 * the expected premultiplied pixels from the same formula that fills the file; a JPEG is lossy, so
 * SDL_image's decoding serves as the reference. `readWhole` turns the row-by-row decoding into one
 * vector to compare. Each check closes the file it wrote before opening it, and reuses one path in
 * its test's scratch folder.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
// The coding library's header needs the standard one's types before it.
#include <jpeglib.h>
#include <zlib.h>
#include <cstdio>

#include <fstream>

#include "engine/draw/bitmap.h"
#include "engine/draw/pictureFile.h"
#include "engine/draw/sdl.h"
#include "engine/io/files.h"

namespace tavorin {
namespace {

constexpr int width = 13, height = 9;  // Odd sides, so that an interlaced file's passes cover rows unevenly.

// Rounds to the nearest instead of truncating: 19 at alpha 128 is 2432 / 255 = 9.54, and (2432 +
// 127) / 255 gives 10. Both arguments must lie in 0 to 255 for the result to fit a byte.
std::uint8_t premultiplied(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

// Within 13 by 9 no channel overflows its byte: the largest are 12 * 19 = 228, 8 * 28 = 224 and 12
// * 8 * 2 = 192. Opacity cycles along the diagonals, so each row holds clear, partly clear and
// opaque pixels. Larger sides would wrap the colours.
Tint colourAt(int x, int y) {
    return {static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 28), static_cast<std::uint8_t>(x * y * 2),
            static_cast<std::uint8_t>(std::array{0, 60, 128, 255}[(x + y) % 4])};
}

struct PngKind {
    const char* name;
    int colourType;
    int depth = 8;
    bool isInterlaced = false;
    // What `PictureFile::isOpaque` must answer for this kind; it has no effect on what is written.
    bool isOpaque = false;
};

/// Writes a file of `kind` whose pixel at x, y is `colourAt(x, y)`, in what the kind can hold, and returns those
/// pixels as the renderer takes them.
std::vector<Tint> writePng(const std::filesystem::path& file, const PngKind& kind) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, width, height, kind.depth, kind.colourType,
                 kind.isInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A palette of four colours, the first clear and the second half seen.
    const std::array<png_color, 4> palette{{{200, 10, 10}, {10, 200, 10}, {10, 10, 200}, {90, 90, 90}}};
    // Shorter than the palette on purpose: PNG takes entries without a listed opacity as opaque,
    // so entries 2 and 3 count as 255.
    const std::array<png_byte, 2> seen{0, 128};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Palette and opacities must be set before `png_write_info`, which writes them out ahead
        // of the pixels.
        png_set_PLTE(png, info, palette.data(), palette.size());
        png_set_tRNS(png, info, seen.data(), seen.size(), nullptr);
    }
    png_write_info(png, info);
    // Whole bytes a sample, so `depth` must be 8 or 16; a smaller depth would give 0 and an empty
    // buffer. A palette picture has one channel, its index.
    const int channels = png_get_channels(png, info), bytes = kind.depth / 8;
    std::vector<png_byte> rows(std::size_t{1} * width * height * channels * bytes);
    std::vector<Tint> expected;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Tint colour = colourAt(x, y);
            // With four channels of two bytes, the pixel at 2, 1 starts at ((1 * 13 + 2) * 4) * 2
            // = 120.
            png_byte* at = &rows[((y * width + x) * channels) * bytes];
            const auto put = [&](int channel, std::uint8_t value) {
                // PNG stores a sixteen-bit sample high byte first, so the value that must survive
                // goes first.
                at[channel * bytes] = value;
                if (bytes == 2) at[channel * bytes + 1] = 0x7f;  // The low byte of each sample is dropped.
            };
            const std::uint8_t gray = colour.g;
            Tint seenAs{};
            switch (kind.colourType) {
                case PNG_COLOR_TYPE_RGBA:
                    put(0, colour.r), put(1, colour.g), put(2, colour.b), put(3, colour.a);
                    seenAs = colour;
                    break;
                case PNG_COLOR_TYPE_RGB:
                    put(0, colour.r), put(1, colour.g), put(2, colour.b);
                    seenAs = {colour.r, colour.g, colour.b, 255};
                    break;
                case PNG_COLOR_TYPE_GRAY: put(0, gray), seenAs = {gray, gray, gray, 255}; break;
                case PNG_COLOR_TYPE_GRAY_ALPHA:
                    put(0, gray), put(1, colour.a), seenAs = {gray, gray, gray, colour.a};
                    break;
                case PNG_COLOR_TYPE_PALETTE: {
                    // Index 1 is {10, 200, 10} at opacity 128, expected as {5, 100, 5, 128}; index
                    // 0 must come out as all zeros, its red lost to premultiplying.
                    const int index = (x + y) % 4;
                    put(0, static_cast<std::uint8_t>(index));
                    const png_color entry = palette[index];
                    seenAs = {entry.red, entry.green, entry.blue, index < 2 ? seen[index] : png_byte{255}};
                    break;
                }
            }
            expected.push_back({premultiplied(seenAs.r, seenAs.a), premultiplied(seenAs.g, seenAs.a),
                                premultiplied(seenAs.b, seenAs.a), seenAs.a});
        }
    }
    // `png_write_image` goes over the rows once for each interlacing pass, so the whole picture
    // has to be in memory first.
    std::vector<png_bytep> pointers(height);
    for (int y = 0; y < height; ++y) pointers[y] = &rows[std::size_t{1} * y * width * channels * bytes];
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
    return expected;
}

void writeJpeg(const std::filesystem::path& file, bool isGray) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before `jpeg_create_compress`, which may already report
    // through it.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    jpeg_stdio_dest(&jpeg, out);
    jpeg.image_width = 40, jpeg.image_height = 24;
    jpeg.input_components = isGray ? 1 : 3;
    jpeg.in_color_space = isGray ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first.
    jpeg_set_defaults(&jpeg);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(std::size_t{40} * jpeg.input_components);
    while (jpeg.next_scanline < jpeg.image_height) {
        // Values wrap at 256, which gives sharp jumps as well as slopes. `jpeg_write_scanlines`
        // advances `next_scanline`, which ends the loop.
        for (std::size_t each = 0; each < row.size(); ++each)
            row[each] = static_cast<JSAMPLE>(each * 7 + jpeg.next_scanline * 11);
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&jpeg, &rows, 1);
    }
    // Finishing writes the last of the data to `out`, so it must come before the close.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(out);
}

// Gives nothing when decoding fails, so that a failure never compares equal to a vector of pixels.
std::optional<std::vector<Tint>> readWhole(PictureFile& picture) {
    std::vector<Tint> pixels(std::size_t{1} * picture.width() * picture.height());
    const auto rowAt = [&](int y) { return &pixels[std::size_t{1} * y * picture.width()]; };
    if (!picture.read(rowAt, 0, picture.width(), picture.height())) return std::nullopt;
    return pixels;
}

class PictureFiles : public testing::Test {
protected:
    ScratchFolder folder;
};

TEST_F(PictureFiles, EveryKindOfPngDecodesToPremultipliedColours) {
    const PngKind kinds[] = {
        {"colour and opacity", PNG_COLOR_TYPE_RGBA},
        {"colour", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"gray", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"gray and opacity", PNG_COLOR_TYPE_GRAY_ALPHA},
        {"palette with clear entries", PNG_COLOR_TYPE_PALETTE},
        {"sixteen bits a sample", PNG_COLOR_TYPE_RGBA, 16},
        {"interlaced", PNG_COLOR_TYPE_RGBA, 8, true},
        {"interlaced colour", PNG_COLOR_TYPE_RGB, 8, true, true},
    };
    for (const PngKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const auto file = folder.path() / "picture.png";
        const std::vector<Tint> expected = writePng(file, kind);
        const auto picture = PictureFile::open(file);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), width);
        EXPECT_EQ(picture->height(), height);
        EXPECT_EQ(picture->isOpaque(), kind.isOpaque);
        EXPECT_EQ(readWhole(*picture), expected);
    }
}

TEST_F(PictureFiles, AJpegDecodesAsTheMediaLibraryDecodesIt) {
    // The baker checks that a large JPEG's bands decode to the rows of the whole through the media library.
    for (const bool isGray : {false, true}) {
        SCOPED_TRACE(isGray ? "gray" : "colour");
        const auto file = folder.path() / "picture.jpg";
        writeJpeg(file, isGray);
        // Both decoders read the same file, so the comparison is exact despite the lossy format.
        const sdl::Surface reference(IMG_Load(file.c_str()));
        ASSERT_TRUE(reference);
        std::vector<Tint> expected(std::size_t{1} * reference->w * reference->h);
        // Rows are packed at four bytes a pixel to match `Tint`. No premultiplying is needed, as a
        // JPEG has no opacity.
        SDL_ConvertPixels(reference->w, reference->h, reference->format->format, reference->pixels, reference->pitch,
                          SDL_PIXELFORMAT_RGBA32, expected.data(), reference->w * 4);
        const auto picture = PictureFile::open(file);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->isOpaque());
        EXPECT_EQ(readWhole(*picture), expected);
    }
}

TEST_F(PictureFiles, APartDecodesOnlyTheRowsUpToItsEnd) {
    const auto file = folder.path() / "picture.png";
    const std::vector<Tint> whole = writePng(file, {"colour and opacity", PNG_COLOR_TYPE_RGBA});
    const auto picture = PictureFile::open(file);
    ASSERT_TRUE(picture);
    Bitmap::Pixels part(std::size_t{5} * 4);
    int lastAsked = -1;
    const auto rowAt = [&](int y) {
        lastAsked = y;
        // A null row marks one that is not wanted. Rows 2 to 5 go to offsets 0, 5, 10 and 15 of
        // `part`.
        return y >= 2 ? &part[std::size_t{5} * (y - 2)] : nullptr;
    };
    // From column 3, five columns wide, up to but not including row 6; hence the last row asked
    // for is 5, though the file has nine.
    ASSERT_TRUE(picture->read(rowAt, 3, 5, 6));
    EXPECT_EQ(lastAsked, 5);
    for (int y = 2; y < 6; ++y) {
        for (int x = 3; x < 8; ++x) EXPECT_EQ(part[(y - 2) * 5 + x - 3], whole[y * width + x]) << x << ", " << y;
    }

    // The same area given by its edges: columns 3 to 7, rows 2 to 5.
    const auto cut = Bitmap::load(file, Bounds{3, 2, 8, 6});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pixels, part);
}

TEST_F(PictureFiles, DamagedFilesFail) {
    const auto file = folder.path() / "picture.png";
    writePng(file, {"colour and opacity", PNG_COLOR_TYPE_RGBA});
    const std::string bytes = files::read(file).value();

    const auto rewrite = [&](std::string content) {
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the file is opened.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        return PictureFile::open(file);
    };
    // Cut short after its header, it opens but does not decode.
    const auto cutShort = rewrite(bytes.substr(0, 60));
    ASSERT_TRUE(cutShort);
    EXPECT_FALSE(readWhole(*cutShort));
    EXPECT_FALSE(Bitmap::load(file));

    // A sum of its pixels that does not match.
    std::string damaged = bytes;
    // The data starts four bytes after the start of the chunk's name, so this alters its fifth
    // byte and leaves the chunk's stored sum as it was.
    damaged[damaged.find("IDAT") + 8] ^= 0x5a;
    const auto garbled = rewrite(damaged);
    // Either step may notice the damage; only a full decode would be wrong.
    EXPECT_TRUE(!garbled || !readWhole(*garbled));

    // Sound headers that claim more pixels than any picture has, in a side or in all: the width and the height are four
    // bytes each from the 16th, and the sum of the header's kind and fields four more after them.
    for (const std::string_view sides : {std::string_view("\x00\x01\x00\x00\x00\x00\x00\x09", 8),
                                         std::string_view("\x00\x00\x4e\x20\x00\x00\x4e\x20", 8)}) {
        std::string huge = bytes;
        huge.replace(16, 8, sides);
        // The four bytes of the kind and thirteen of fields, 12 to 28. With a stale sum the file
        // could be refused for that, and the limit on size would go untested.
        const auto sum = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
        // The sum is stored highest byte first: shifts of 24, 16, 8 and 0.
        for (int each = 0; each < 4; ++each) huge[29 + each] = static_cast<char>(sum >> (24 - 8 * each));
        EXPECT_FALSE(rewrite(huge));
    }

    EXPECT_FALSE(rewrite("not a picture at all"));
    EXPECT_FALSE(PictureFile::open(folder.path() / "missing.png"));
}

}  // namespace
}  // namespace tavorin

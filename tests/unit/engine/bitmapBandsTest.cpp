#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/draw/bitmap.h"
#include "engine/draw/pictureBands.h"
#include "engine/draw/pixelFile.h"
#include "engine/draw/sdl.h"
#include "engine/io/files.h"

namespace tavorin {
namespace {

namespace bands = pictureBands;

/// Large enough to be cut: 1024 x 600 pixels in bands of a few rows.
Bitmap pattern(std::uint8_t seed) {
    Bitmap bitmap{1024, 600};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            bitmap.pixels.push_back({static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 3),
                                     static_cast<std::uint8_t>(x ^ y), 255});
        }
    }
    return bitmap;
}

Bitmap rowsOf(const Bitmap& whole, int top, int count) {
    Bitmap piece{whole.width, count};
    piece.pixels.assign(whole.pixels.begin() + top * whole.width, whole.pixels.begin() + (top + count) * whole.width);
    return piece;
}

Bitmap::Pixels pixelsWithin(const Bitmap& whole, const Bounds& area) {
    Bitmap::Pixels pixels;
    for (int y = static_cast<int>(area.top); y < area.bottom; ++y) {
        for (int x = static_cast<int>(area.left); x < area.right; ++x) pixels.push_back(whole.at(x, y));
    }
    return pixels;
}

class BitmapBands : public testing::Test {
protected:
    /// Cuts `from` into bands for `file`, stamped with what `file` holds now.
    void cut(const Bitmap& from) {
        const int rows = bands::rowsPerBand({from.width, from.height});
        ASSERT_GT(rows, 0);
        std::filesystem::create_directories(bands::folderOf(file));
        for (int top = 0, band = 0; top < from.height; top += rows, ++band) {
            rowsOf(from, top, std::min(rows, from.height - top)).savePng(bands::bandFile(file, band));
        }
        const std::string bytes = files::read(file).value();
        std::ofstream(bands::folderOf(file) / "stamp")
            << bands::stampOf(bytes.size(), std::string_view(bytes).substr(bytes.size() - 16), rows);
    }

    ScratchFolder folder;
    std::filesystem::path file = folder.path() / "panorama.png";
};

TEST_F(BitmapBands, DecodeToTheWholeFilesPixels) {
    const Bitmap whole = pattern(0);
    whole.savePng(file);
    cut(whole);
    EXPECT_EQ(Bitmap::load(file)->pixels, whole.pixels);
}

TEST_F(BitmapBands, AreTakenOnlyWhileTheyWereCutFromThisFile) {
    pattern(0).savePng(file);
    // Bands that differ from their file show whether they were read.
    const Bitmap other = pattern(99);
    cut(other);
    EXPECT_EQ(Bitmap::load(file)->pixels, other.pixels);

    const Bitmap replaced = pattern(50);
    replaced.savePng(file);
    EXPECT_EQ(Bitmap::load(file)->pixels, replaced.pixels);
}

TEST_F(BitmapBands, OfAJpegLeaveOutTheRowsBesideTheirOwn) {
    // Any picture decodes from a band's file; these margins hold other rows than the picture's, so that any taken
    // shows.
    const Bitmap whole = pattern(0), beside = pattern(99);
    const std::filesystem::path jpeg = folder.path() / "backdrop.jpg";
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Tint*>(whole.pixels.data()), whole.width,
                                                                  whole.height, 32, whole.width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32));
    ASSERT_EQ(IMG_SaveJPG(surface.get(), jpeg.c_str(), 90), 0);
    const int rows = bands::rowsPerBand({whole.width, whole.height}, true);
    ASSERT_EQ(rows % bands::jpegMargin, 0);
    std::filesystem::create_directories(bands::folderOf(jpeg));
    for (int band = 0; band * rows < whole.height; ++band) {
        const bands::BandRows held = bands::rowsOfBand(band, rows, whole.height, true);
        Bitmap piece = rowsOf(beside, held.top - held.above, held.held);
        std::copy_n(whole.pixels.begin() + held.top * whole.width, held.count * whole.width,
                    piece.pixels.begin() + held.above * whole.width);
        piece.savePng(bands::bandFile(jpeg, band));
    }
    const std::string bytes = files::read(jpeg).value();
    std::ofstream(bands::folderOf(jpeg) / "stamp")
        << bands::stampOf(bytes.size(), std::string_view(bytes).substr(bytes.size() - 16), rows);
    EXPECT_EQ(Bitmap::load(jpeg)->pixels, whole.pixels);
}

TEST_F(BitmapBands, OfAPartAreDecodedOnlyWhereItLies) {
    const Bitmap whole = pattern(0), other = pattern(99);
    whole.savePng(file);
    // From the third row of the second band to the second row of the third.
    const int rows = bands::rowsPerBand({whole.width, whole.height});
    const Bounds part{100, rows + 2.0, 400, rows * 2 + 2.0};
    EXPECT_EQ(Bitmap::load(file, part)->pixels, pixelsWithin(whole, part));

    // Of bands that differ from their file, the part shows whether its own were taken; the first, which does not fit,
    // is not read at all.
    cut(other);
    rowsOf(other, 0, 3).savePng(bands::bandFile(file, 0));
    const auto banded = Bitmap::load(file, part);
    EXPECT_EQ(banded->width, 300);
    EXPECT_EQ(banded->height, rows);
    EXPECT_EQ(banded->pixels, pixelsWithin(other, part));
    EXPECT_EQ(Bitmap::load(file)->pixels, whole.pixels);

    for (const Bounds outside : {Bounds{900, 0, 1100, 10}, Bounds{0, -1, 10, 10}, Bounds{5, 5, 5, 9}}) {
        EXPECT_FALSE(Bitmap::load(file, outside)) << outside.left << " " << outside.top;
    }
}

TEST_F(BitmapBands, ThatDoNotFitAreLeftForTheWholeFile) {
    const Bitmap whole = pattern(0);
    whole.savePng(file);
    cut(whole);
    rowsOf(whole, 0, 3).savePng(bands::bandFile(file, 1));
    EXPECT_EQ(Bitmap::load(file)->pixels, whole.pixels);
    std::filesystem::remove(bands::bandFile(file, 2));
    EXPECT_EQ(Bitmap::load(file)->pixels, whole.pixels);
}

class KeptPixels : public BitmapBands {
protected:
    /// Keeps the pixels of `from` for `file`, stamped with what `file` holds now.
    void keep(const Bitmap& from, bool isOpaque = false) {
        const std::string bytes = files::read(file).value();
        const std::string stamp = bands::stampOf(bytes.size(), std::string_view(bytes).substr(bytes.size() - 16),
                                                 pixelFile::rowsPerPart(from.width));
        std::ofstream(pixelFile::of(file), std::ios::binary) << pixelFile::encode(
            from.width, from.height, isOpaque, stamp, reinterpret_cast<const std::uint8_t*>(from.pixels.data()));
    }

    std::string kept() const { return files::read(pixelFile::of(file)).value(); }
    void keepBytes(std::string_view bytes) const { std::ofstream(pixelFile::of(file), std::ios::binary) << bytes; }
};

TEST_F(KeptPixels, AreTakenOnlyWhileTheyWereKeptOfThisFile) {
    pattern(0).savePng(file);
    // Pixels that differ from their file show whether they were read.
    const Bitmap other = pattern(99);
    keep(other, true);
    const auto loaded = Bitmap::load(file);
    EXPECT_EQ(loaded->pixels, other.pixels);
    EXPECT_TRUE(loaded->isOpaque);

    const Bitmap replaced = pattern(50);
    replaced.savePng(file);
    EXPECT_EQ(Bitmap::load(file)->pixels, replaced.pixels);
}

TEST_F(KeptPixels, OfAPartAreDecodedOnlyWhereItLies) {
    pattern(0).savePng(file);
    const Bitmap other = pattern(99);
    keep(other);
    const int rows = pixelFile::rowsPerPart(other.width);
    ASSERT_LT(rows * 2, other.height);
    // Within one part, across two, and whole rows, which go straight into place.
    for (const Bounds part : {Bounds{100, 2, 400, 9}, Bounds{0, rows - 3.0, 1024, rows * 2 + 3.0},
                              Bounds{0, 1.0 * rows, 1024, rows * 2.0}, Bounds{1000, 590, 1024, 600}}) {
        const auto loaded = Bitmap::load(file, part);
        ASSERT_TRUE(loaded) << part.top;
        EXPECT_EQ(loaded->width, static_cast<int>(part.width()));
        EXPECT_EQ(loaded->pixels, pixelsWithin(other, part)) << part.top;
    }
}

TEST_F(KeptPixels, ThatAreDamagedAreLeftForTheWholeFile) {
    const Bitmap whole = pattern(0);
    whole.savePng(file);
    keep(pattern(99));
    const std::string sound = kept();
    const std::size_t header = 8 + 5 * 4;
    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 0x5a;
    std::string offsets = sound;
    offsets[offsets.find("TVPIXEL1") + header + 40] ^= 0x10;  // into the stamp or the table of parts
    std::string huge = sound;
    huge[8 + 3] = 0x7f;  // a width beyond any picture's
    // The table of parts ends the header: its last entry, where the last part ends, said to lie far beyond the file.
    const int rows = pixelFile::rowsPerPart(1024), parts = (600 + rows - 1) / rows;
    std::string beyond = sound;
    beyond[header + static_cast<std::uint8_t>(sound[8 + 16]) + std::size_t{8} * parts + 6] = 0x7f;
    for (const std::string& damaged :
         {sound.substr(0, sound.size() - 10), flipped, offsets, huge, beyond, std::string("TVP")}) {
        keepBytes(damaged);
        const auto loaded = Bitmap::load(file);
        ASSERT_TRUE(loaded) << damaged.size();
        EXPECT_EQ(loaded->pixels, whole.pixels) << damaged.size();
    }
}

}  // namespace
}  // namespace tavorin

/*
 * Exercises the baker from single expressions of the motif language up to whole bakes on disk. The
 * language tests draw in memory through `drawLine`, and the catalogue and sprite sheet tests also
 * stay in memory. The `BakeryTest` cases work in a temporary project that the fixture creates and
 * removes. Baked files are read back through gdk-pixbuf, SDL_image, libsndfile or the client's own
 * readers, and compared with the source or with each other.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>
#include <sndfile.h>

#include "baker/bakery.h"
#include "baker/bands.h"
#include "baker/catalogue.h"
#include "baker/pixels.h"
#include "baker/spriteSheet.h"
#include "baker/support.h"
#include "engine/core/unique.h"
#include "engine/draw/pictureBands.h"
#include "engine/draw/pictureFile.h"
#include "engine/draw/pixelFile.h"

#include <fstream>

namespace tavorin::art {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr std::string_view motifs = R"(<svg>
<palette red="#ff0000" blue="#0000ff"/>
<motif name="tile" color="red" text="" state="normal" size="8 4">
  <rect at="0 0 {w} {h}" fill="{state == 'over' ? blue : color}"/><caption text="{text}"/>
</motif>
<motif name="dots" box="-1 -1 2 2" count="3" first="{rand(0, 1)}" second="{rand(0, 1)}">
  <circle for="k: count" if="k != 1" at="{k} {second} 1"/><caption text="decoration"/>
</motif>
<motif name="framed" size="8 8"><dots/></motif>
<motif name="endless" size="8 8"><endless/></motif>
</svg>)";

// Wraps the fields in a catalogue of one entry and draws it. The library is built anew on each
// call, so equal results cannot come from state left by an earlier drawing. Doubled braces are
// literal braces to `fmt`.
Drawing drawLine(std::string_view fields) {
    Library library;
    library.add(motifs, "test.svg");
    Catalogue catalogue;
    catalogue.add(fmt::format(R"([{{"path": "a.png", {}}}])", fields), "test.json");
    return draw(library, catalogue.recipes.at("a.png").design);
}

TEST(MotifLanguageTest, WorksOutExpressions) {
    const Palette palette{{"red", "#ff0000"}};
    Canvas canvas{.palette = palette};
    Scope scope{.canvas = canvas};
    scope.set("n", "4");
    // With n = 4 the first case is 1 + 8 + 1 = 10. The others pin less obvious rules: a remainder
    // is not negative (-1 % 3 is 2), an index wraps round (4 in a list of three reads item 1), a
    // text is indexed by its words, and 'none' counts as false.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2 * n - -1}", "10"},
        {"{10 - 3 - 2} {-1 % 3}", "5 2"},
        {"M{n / 3} {n >= 4 and !0 ? 'a' : 'b'}", "M1.333 a"},
        {"{[5, 6, 7][n]} {'x y'[1]}", "6 y"},
        {"{n == 4.0} {'none' or 2}", "1 2"},
        {"{letters('領取a')[1]} {width('領取')}", "取 2"},
        {"{mix(red, '#00f')} {alpha('red', 0)}", "#800080ff #ff000000"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(toText(compileTemplate(source)(scope)), expected) << source;
    for (const char* source :
         {"{1 +}", "{n", "{nothing}", "{nothing(1)}", "{min(1)}", "{'a' * 2}", "{[][0]}", "{1 2}"}) {
        // Compiling and evaluating both happen inside the macro, so the error may come from either
        // step.
        EXPECT_THROW(compileTemplate(source)(scope), ArtError) << source;
    }
}

TEST(MotifLanguageTest, LoopsAndKeepsChanceSteadyWhenAParameterIsGiven) {
    const std::string svg = drawLine(R"("motif": "dots", "seed": 7)").svg;
    // The loop index becomes `cx`, and the condition `k != 1` leaves out the middle one of 0, 1
    // and 2.
    EXPECT_THAT(svg, AllOf(HasSubstr(R"(cx="0")"), Not(HasSubstr(R"(cx="1")")), HasSubstr(R"(cx="2")")));
    // The circles use `second` but not `first`. If giving `first` skipped its random draw,
    // `second` would receive another number and the picture would change.
    EXPECT_EQ(drawLine(R"("motif": "dots", "seed": 7, "first": 5)").svg, svg);
    EXPECT_NE(drawLine(R"("motif": "dots", "seed": 8)").svg, svg);
    // The caption inside the nested "dots" must not become the caption of the motif that frames
    // it.
    EXPECT_EQ(drawLine(R"("motif": "framed")").caption, "");
}

TEST(MotifLanguageTest, SaysWhatIsWrongAndWhere) {
    // The misspelt colour is a valid parameter value until the `rect` uses it as a fill, which is
    // why that message points into the motif file.
    const std::pair<const char*, const char*> cases[] = {
        {R"("motif": "tyle")", "no motif \"tyle\""},
        {R"("motif": "tile", "colour": "red")", "no parameter \"colour\"; it has: color text state"},
        {R"("motif": "tile", "color": "rad")", "\"rad\" is not a colour of the palette (at test.svg:4)"},
        {R"("motif": "tile", "size": [0, 4])", "size must be"},
        {R"("motif": "endless")", "calls itself"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { drawLine(mistake.first); }, ThrowsMessage<ArtError>(HasSubstr(mistake.second)));
    }
}

TEST(CatalogueTest, SpellsOutRangesAndStatesAndReportsBadLines) {
    Catalogue catalogue;
    catalogue.add(
        R"([{"path": "{n}.png", "n": "09-10 dot", "motif": "tile", "color": ["red", "blue"], "states": ["over"]},
                      {"path": "dot.png", "motif": "tile"}, {"path": "../up.png", "motif": "tile"}])",
        "a.json");
    catalogue.add("[{},]", "b.json");
    catalogue.add("[\n{},\n{path}\n]", "c.json");
    // "09-10 dot" stands for 09, 10 and dot, with the leading zero kept, and the state "over"
    // doubles them to six. The colours alternate over the names, so 09 is red and 10 is blue. The
    // rejected lines add nothing.
    EXPECT_EQ(catalogue.recipes.size(), 6U);
    EXPECT_EQ(catalogue.recipes.at("09.png").design["layers"][1].text("color"), "red");
    EXPECT_EQ(catalogue.recipes.at("10_over.png").design["layers"][1].dump(),
              R"({"color":"blue","motif":"tile","state":"over"})");
    EXPECT_THAT(catalogue.errors,
                ElementsAre("a.json:3: dot.png is already catalogued at a.json:2", HasSubstr("leaves the resources"),
                            HasSubstr("b.json: not a JSON list"), "c.json:3: not valid JSON"));
}

TEST(SpriteSheetTest, TrimsSharesAndSeparatesFrames) {
    std::map<std::string, Bitmap> frames;
    SpriteSheet sheet;
    for (int number = 0; number < 12; ++number) {
        Bitmap& frame = frames[std::to_string(number)] = Bitmap(40, 30);
        // Size and colour depend on the number modulo 11, so frames 0 and 11 hold the same 3 by 14
        // block at different offsets. The other frames all differ in size.
        frame.paste(Bitmap(3 + number % 11, 14 - number % 11, 0xff000001 + number % 11), number, 5);
        sheet.add(std::to_string(number), frame);
    }
    const auto [image, descriptor] = sheet.pack();
    // Frames are numbered from 1 in the text order of their names: 0, 1, 10, 11, 2. That makes
    // "10" the third and "2" the fifth.
    EXPECT_EQ(descriptor["frameIndex"].integer("10"), 3);
    EXPECT_EQ(descriptor["frameIndex"].integer("2"), 5);
    EXPECT_EQ(descriptor["sheet"].integer("sheetContentWidth"), image.width);

    std::map<std::string, std::pair<int, int>> corners;
    for (const auto& [name, original] : frames) {
        const Json& frame = descriptor["sheet"]["frames"][descriptor["frameIndex"].integer(name)];
        const Area place{frame.integer("x"), frame.integer("y"), frame.integer("width"), frame.integer("height")};
        corners[name] = {place.x, place.y};
        EXPECT_TRUE(place.x >= 2 && place.y >= 2 && place.x + place.width + 2 <= image.width &&
                    place.y + place.height + 2 <= image.height);
        // Taking the margin along shows any neighbour that lies too close.
        Bitmap restored(frame.integer("sourceWidth"), frame.integer("sourceHeight"));
        // The cut-out starts two pixels early in both directions, so it is pasted two pixels early
        // to bring the trimmed pixels back to their source position.
        restored.paste(image.cropped({place.x - 2, place.y - 2, place.width + 4, place.height + 4}),
                       frame.integer("sourceX") - 2, frame.integer("sourceY") - 2);
        EXPECT_TRUE(restored == original) << name;
    }
    // Equal trimmed pixels must share one place on the sheet, although their source offsets
    // differ.
    EXPECT_EQ(corners["0"], corners["11"]);
}

// Gives each test a project directory of its own. Catalogue, output and cache lie below `root_`,
// so removing that one directory clears up everything.
class BakeryTest : public testing::Test {
protected:
    BakeryTest() { writeFile(root_ / "art/motifs/test.svg", motifs); }
    ~BakeryTest() override { fs::remove_all(root_); }

    // Replaces the whole catalogue, so entries of an earlier call that are not repeated count as
    // dropped. The cache stays between calls of one test, and `output_` is read anew each time so
    // that a test may redirect it.
    BakeReport bakeLines(std::string_view lines) {
        writeFile(root_ / "art/catalogue/test.json", fmt::format("[{}]", lines));
        return bake({.project = root_, .output = output_, .cache = root_ / "cache"});
    }

    // Must stay above `output_`: members are initialised in the order of declaration, and
    // `output_` is built from this path. The random number keeps simultaneous runs apart.
    fs::path root_ = fs::temp_directory_path() / fmt::format("tavorin-bake-{}", std::random_device()());
    fs::path output_ = root_ / "out";
};

TEST_F(BakeryTest, WritesOnlyWhatChanged) {
    const std::string first = R"({"path": "assets/a.png", "motif": "tile", "text": "領取"})";
    const std::string both = first + R"(, {"path": "b.jpg", "motif": "dots"})";
    EXPECT_EQ(bakeLines(both).written, 2);
    // The two bytes that begin a JPEG show that the extension of the path chose the format.
    EXPECT_TRUE(readFile(output_ / "b.jpg").starts_with("\xff\xd8"));
    EXPECT_EQ(Json::parse(readFile(output_ / "captions.json"))->text("assets/a.png"), "領取");

    // Moving the finished output must not make it stale, so the next bake is expected to write
    // nothing.
    fs::rename(output_, root_ / "moved");
    output_ = root_ / "moved";
    EXPECT_EQ(bakeLines(both).written, 0);

    std::string edited(motifs);
    // Changes the palette's red, which colours "tile" but not "dots", so one of the two pictures
    // is baked again.
    writeFile(root_ / "art/motifs/test.svg", edited.replace(edited.find("#ff0000"), 7, "#00ff00"));
    EXPECT_EQ(bakeLines(both).written, 1);
    // A missing output must be written again even though its recipe is unchanged.
    fs::remove(output_ / "b.jpg");
    EXPECT_EQ(bakeLines(both).written, 1);

    // The project's own file at the same path must win over the baked picture. The one removal
    // counted is b.jpg, which is no longer in the catalogue.
    writeFile(root_ / "assets/a.png", "by hand");
    EXPECT_EQ(bakeLines(first).removed, 1);
    EXPECT_EQ(readFile(output_ / "assets/a.png"), "by hand");
    EXPECT_FALSE(fs::exists(output_ / "b.jpg"));
}

/// The pixels of a PNG as the file holds them, with alpha.
std::string pixelsOf(const fs::path& file) {
    g_autoptr(GdkPixbuf) image = gdk_pixbuf_new_from_file(file.c_str(), nullptr);
    if (!image) return {};
    const auto rowBytes = static_cast<std::size_t>(gdk_pixbuf_get_width(image)) * gdk_pixbuf_get_n_channels(image);
    std::string pixels;
    for (int y = 0; y < gdk_pixbuf_get_height(image); ++y) {
        // Rows are copied singly because the row stride may include padding, which would otherwise
        // land between the pixels.
        pixels.append(
            reinterpret_cast<const char*>(gdk_pixbuf_read_pixels(image)) + y * gdk_pixbuf_get_rowstride(image),
            rowBytes);
    }
    return pixels;
}

/// The pixels that the baker kept of a picture, as the client reads them.
std::string keptPixelsOf(const fs::path& file) {
    // Reads the header first, then unpacks each part straight into its rows of one buffer with
    // four bytes per pixel. A missing header or a part that fails to unpack gives an empty string,
    // so comparison with a real picture fails.
    std::ifstream in(pixelFile::of(file), std::ios::binary);
    const auto header = pixelFile::readHeader(in);
    if (!header) return {};
    const std::string bytes = readFile(pixelFile::of(file));
    std::string pixels(std::size_t{4} * header->width * header->height, '\0');
    for (int part = 0; part < header->parts(); ++part) {
        const auto start = header->offsets[part];
        // A part ends where the next one starts, so `offsets` needs one entry beyond the last
        // part.
        if (!pixelFile::decompress(std::string_view(bytes).substr(start, header->offsets[part + 1] - start),
                                   pixels.data() + std::size_t{4} * header->width * header->firstRowOf(part),
                                   std::size_t{4} * header->width * header->rowsOf(part))) {
            return {};
        }
    }
    return pixels;
}

TEST_F(BakeryTest, KeepsThePixelsOfPngsPremultiplied) {
    // Every opacity, over colours that premultiplying rounds differently.
    Bitmap large(1200, 700);
    for (std::size_t each = 0; each < large.pixels.size(); ++each) {
        const std::uint32_t alpha = each % 256, colour = static_cast<std::uint32_t>(each * 2654435761u >> 8);
        // Scales a channel by the opacity and leaves it at its place in the pixel, as 200 at alpha
        // 128 becomes 100. No channel can then exceed its alpha.
        const auto scaled = [&](int shift) { return ((colour >> shift & 0xff) * alpha / 255) << shift; };
        large.pixels[each] = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
    const fs::path file = output_ / "large.png";
    writeFile(file, large.encodeFor("large.png"));
    cutIntoBands(file);
    // Comes after the cutting on purpose: once the pixels are kept, no folder of bands may remain.
    keepPixels(file);
    EXPECT_FALSE(fs::exists(pictureBands::folderOf(file)));
    std::string expected = pixelsOf(file);
    for (std::size_t at = 0; at < expected.size(); at += 4) {
        // `char` may be signed, and then 0xff would read as -1 and miss the comparison with 255.
        const int alpha = static_cast<std::uint8_t>(expected[at + 3]);
        // The PNG decoder gives straight colours, so they are multiplied here before comparing.
        // Opaque pixels need no change.
        for (std::size_t channel = at; channel < at + 3 && alpha != 255; ++channel) {
            expected[channel] =
                static_cast<char>(pixelFile::premultiplied(static_cast<std::uint8_t>(expected[channel]), alpha));
        }
    }
    EXPECT_EQ(keptPixelsOf(file), expected);

    // An unchanged modification time shows that a second call left the kept file alone.
    const auto keptAt = fs::last_write_time(pixelFile::of(file));
    keepPixels(file);
    EXPECT_EQ(fs::last_write_time(pixelFile::of(file)), keptAt);

    // Kept again for the file that replaced it, small as it is.
    writeFile(file, Bitmap(40, 40, 0xff102030u).encodeFor("large.png"));
    EXPECT_TRUE(keepPixels(file));
    std::string opaque;
    // The file holds red, green, blue and alpha in byte order, whatever the order inside the
    // 32-bit pixel value.
    for (int each = 0; each < 40 * 40; ++each) opaque += "\x10\x20\x30\xff";
    EXPECT_EQ(keptPixelsOf(file), opaque);
}

/// Pixels as the client decodes the file itself.
std::string decodedByTheClient(const fs::path& file) {
    const auto picture = PictureFile::open(file);
    if (!picture) return {};
    std::string pixels(std::size_t{4} * picture->width() * picture->height(), '\0');
    // Hands out the start of row y inside `pixels`, so that `read` decodes directly into the
    // string. The string must not be resized while these pointers are in use.
    const auto rowAt = [&](int y) { return reinterpret_cast<Tint*>(&pixels[std::size_t{4} * y * picture->width()]); };
    return picture->read(rowAt, 0, picture->width(), picture->height()) ? pixels : std::string();
}

TEST_F(BakeryTest, KeepsThePixelsOfAJpegOnlyWhereTheyTakeNoMoreRoom) {
    // A mask's flat shapes, whose pixels compress to far less than the JPEG.
    Bitmap flat(1400, 800, 0xffffffffu);
    // Blackens the left 700 of 1400 pixels in the upper 400 of 800 rows; everything else stays
    // white.
    for (int y = 0; y < 400; ++y) std::fill_n(&flat.pixels[std::size_t{1} * y * flat.width], 700, 0xff000000u);
    const fs::path mask = output_ / "mask.jpg";
    writeFile(mask, flat.encodeFor("mask.jpg"));
    EXPECT_TRUE(keepPixels(mask));
    EXPECT_LE(fs::file_size(pixelFile::of(mask)), fs::file_size(mask));
    const std::string kept = keptPixelsOf(mask);
    // Both readers return an empty string on failure, and two failures would compare equal. The
    // size check rules that out.
    EXPECT_EQ(kept.size(), std::size_t{4} * 1400 * 800);
    EXPECT_EQ(kept, decodedByTheClient(mask));

    // Smooth shading, which the JPEG holds in few bytes and its pixels do not: tried, and left to its bands.
    Bitmap shaded(1400, 800);
    for (int y = 0; y < shaded.height; ++y) {
        for (int x = 0; x < shaded.width; ++x) {
            // Maps the sine from -1 to 1 onto the channel range from 0 to 255.
            const auto wave = [](double at) { return static_cast<std::uint32_t>(127.5 + 127.5 * std::sin(at)); };
            shaded.pixels[std::size_t{1} * y * shaded.width + x] =
                0xff000000u | wave(x / 600.0 + y / 340.0) << 16 | wave(x / 460.0) << 8 | wave(std::sqrt(x * y) / 300.0);
        }
    }
    writeFile(mask, shaded.encodeFor("mask.jpg"));
    // A precondition of this case: the JPEG has to stay below 1,120,000 / 16 = 70,000 bytes, or
    // the refusal below would not show what is meant.
    ASSERT_LT(fs::file_size(mask), 1400 * 800 / 16);
    EXPECT_FALSE(keepPixels(mask));
    // The flat mask left a pixel file under this very name, so refusing the new picture must also
    // remove the old pixels.
    EXPECT_FALSE(fs::exists(pixelFile::of(mask)));

    // Noise is not even tried.
    Bitmap noise(300, 200);
    for (std::size_t each = 0; each < noise.pixels.size(); ++each) {
        noise.pixels[each] = 0xff000000u | static_cast<std::uint32_t>(each * 2654435761u >> 8);
    }
    writeFile(mask, noise.encodeFor("mask.jpg"));
    EXPECT_FALSE(keepPixels(mask));
    EXPECT_FALSE(fs::exists(pixelFile::of(mask)));
}

/// Rows of a picture as the client decodes it.
std::vector<std::string> rowsAsDecoded(const fs::path& file) {
    const Unique<SDL_Surface, SDL_FreeSurface> surface(IMG_Load(file.c_str()));
    std::vector<std::string> rows;
    for (int y = 0; surface && y < surface->h; ++y) {
        // Steps by the pitch but copies only the width in bytes, so padding cannot make equal rows
        // differ. A failed load gives no rows.
        rows.emplace_back(static_cast<const char*>(surface->pixels) + std::size_t{1} * y * surface->pitch,
                          std::size_t{1} * surface->w * surface->format->BytesPerPixel);
    }
    return rows;
}

TEST_F(BakeryTest, CutsLargeJpegsIntoBandsThatDecodeToTheSameRows) {
    // Noise with smooth gradients, so that colours smoothed across a band's edge would differ.
    Bitmap large(1100, 701);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x) {
            const std::uint32_t noise = (y * large.width + x) * 2654435761u >> 20 & 0x3f;
            // Red can reach 219 + 63 = 282. The excess bit falls on the alpha byte, which is
            // already full, so red wraps and the pixel stays opaque.
            large.pixels[y * large.width + x] = 0xff000000u | (x / 5 + noise) << 16 | (y / 3 & 0xff) << 8 | noise * 3;
        }
    }
    const fs::path file = output_ / "large.jpg";
    writeFile(file, large.encodeFor("large.jpg"));
    cutIntoBands(file);
    ASSERT_TRUE(fs::exists(pictureBands::folderOf(file) / "stamp"));

    const std::vector<std::string> whole = rowsAsDecoded(file);
    const int rows = pictureBands::rowsPerBand({large.width, large.height}, true);
    // The loop below would never end with 0 rows per band.
    ASSERT_GT(rows, 0);
    int band = 0;
    for (; band * rows < large.height; ++band) {
        const std::vector<std::string> piece = rowsAsDecoded(pictureBands::bandFile(file, band));
        // `held` counts the rows stored in the band's file, `above` those repeated from the band
        // before, and `count` those the band itself contributes, beginning at row `top` of the
        // picture.
        const pictureBands::BandRows held = pictureBands::rowsOfBand(band, rows, large.height, true);
        // Fatal on a mismatch because the rows are indexed right below.
        ASSERT_EQ(std::ssize(piece), held.held) << "band " << band;
        EXPECT_EQ(held.above, band == 0 ? 0 : pictureBands::jpegMargin);
        for (int y = 0; y < held.count; ++y) EXPECT_EQ(piece[held.above + y], whole[held.top + y]) << held.top + y;
    }
    // With at least three bands, one of them has a neighbour on both sides.
    EXPECT_GT(band, 2);
    // After the loop `band` is one past the last, so this finds files left over beyond the
    // picture's end.
    EXPECT_FALSE(fs::exists(pictureBands::bandFile(file, band)));

    writeFile(file, Bitmap(40, 40).encodeFor("large.jpg"));
    cutIntoBands(file);
    // A picture that has become small must lose the bands of its large predecessor.
    EXPECT_FALSE(fs::exists(pictureBands::folderOf(file)));
}

TEST_F(BakeryTest, KeepsReportingABadLineAndBakesTheRest) {
    // The second run finds b.png up to date, yet the bad line must be reported again rather than
    // remembered as dealt with.
    for (int run = 0; run < 2; ++run) {
        const BakeReport report =
            bakeLines(R"({"path": "a.png", "motif": "tyle"}, {"path": "b.png", "motif": "tile"})");
        EXPECT_THAT(report.errors, ElementsAre(HasSubstr("test.json:2: a.png: there is no motif")));
    }
    EXPECT_TRUE(fs::exists(output_ / "b.png"));
}

TEST_F(BakeryTest, SoundsDecodeAtTheirLength) {
    bakeLines(R"({"path": "a.{n}", "n": "wav mp3", "sound": "pluck", "steps": 8, "step": 0.25, "loop": true})");
    for (const auto& [name, container] : {std::pair{"a.wav", SF_FORMAT_WAV}, {"a.mp3", SF_FORMAT_MPEG}}) {
        SF_INFO facts{};
        // Opening fills in `facts`; no samples are read, so the file is closed at once.
        sf_close(sf_open((output_ / name).c_str(), SFM_READ, &facts));
        EXPECT_EQ(facts.format & SF_FORMAT_TYPEMASK, container);
        // 8 steps of 0.25 seconds make 2 seconds. The tolerance leaves room for the padding that
        // MP3 encoding adds.
        EXPECT_NEAR(static_cast<double>(facts.frames) / facts.samplerate, 2, 0.1);
    }
}

TEST_F(BakeryTest, MusicIsStereoAtFullRateAndDoesNotRepeatItsSections) {
    bakeLines(R"({"path": "music.wav", "sound": "pluck", "steps": 128, "step": 0.125, "loop": true},
                 {"path": "click.wav", "sound": "wood", "notes": "8"})");
    SF_INFO facts{};
    const Unique<SNDFILE, sf_close> music(sf_open((output_ / "music.wav").c_str(), SFM_READ, &facts));
    EXPECT_EQ(facts.samplerate, 44'100);
    // Fatal, because the buffer below has room for two samples per frame and the read writes one
    // for each channel.
    ASSERT_EQ(facts.channels, 2);
    std::vector<float> frames(static_cast<std::size_t>(facts.frames) * 2);
    sf_readf_float(music.get(), frames.data(), facts.frames);

    // Four sections of four seconds: a theme, an episode, the theme again and another episode.
    const std::size_t section = frames.size() / 4;
    // The mean absolute difference between two sections, sample by sample; identical sections
    // would give 0. 128 steps of 0.125 seconds make the 16 seconds that are divided here.
    const auto difference = [&](std::size_t first, std::size_t second) {
        double sum = 0;
        for (std::size_t index = 0; index < section; ++index)
            sum += std::abs(frames[first * section + index] - frames[second * section + index]);
        return sum / section;
    };
    EXPECT_GT(difference(1, 3), 0.01);
    EXPECT_GT(difference(0, 1), 0.01);
    double sides = 0;
    // Samples alternate between left and right, so identical channels would add up to 0.
    for (std::size_t index = 0; index < frames.size(); index += 2) sides += std::abs(frames[index] - frames[index + 1]);
    EXPECT_GT(sides / facts.frames, 0.001);

    SF_INFO clickFacts{};
    sf_close(sf_open((output_ / "click.wav").c_str(), SFM_READ, &clickFacts));
    EXPECT_EQ(clickFacts.channels, 1);
}

}  // namespace
}  // namespace tavorin::art

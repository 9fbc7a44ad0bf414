#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A PNG decodes at a few hundred megabytes of pixels a second on one thread, and a screen's first frame waited for
// its pictures. So the baker also keeps a picture's pixels as the client holds them, premultiplied, compressed in
// parts of rows that decode side by side at some three gigabytes a second each, in "<file>.pixels": those of every
// PNG, which it is hardly ever larger than, and those of a JPEG where they take no more room than it. Its header names
// the file it was made from, as a folder of bands does: one that names another is ignored, as is a damaged one, and
// the picture is decoded instead. The baker compiles this too: keep it free of the engine.

namespace tavorin::pixelFile {

inline std::filesystem::path of(const std::filesystem::path& picture) {
    return picture.string() + ".pixels";
}

/// A channel scaled by its pixel's opacity, as the renderer blends it.
inline std::uint8_t premultiplied(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

/// The rows of each part for a picture `width` across: about a megabyte of pixels, so that a screen-sized picture
/// decodes on four threads.
int rowsPerPart(int width);

struct Header {
    int width = 0;
    int height = 0;
    int rowsPerPart = 0;
    /// It held no opacity: every pixel lets nothing through.
    bool isOpaque = false;
    /// Names the file that the pixels were decoded from.
    std::string stamp;
    /// Where each part starts in the file, and where the last one ends.
    std::vector<std::uint64_t> offsets;

    int parts() const { return static_cast<int>(offsets.size()) - 1; }
    int firstRowOf(int part) const { return part * rowsPerPart; }
    int rowsOf(int part) const;
};

/// A file of `width` by `height` premultiplied RGBA pixels, row by row.
std::string encode(int width, int height, bool isOpaque, std::string_view stamp, const std::uint8_t* pixels);

/// Reads and checks the header, leaving `in` after it. Nothing for a file of another kind, or one whose header is
/// damaged or tells of a size beyond any picture's.
std::optional<Header> readHeader(std::istream& in);

/// Decompresses a part, which must come to exactly `size` bytes, into `into`. False for a damaged one.
bool decompress(std::string_view part, void* into, std::size_t size);

}  // namespace tavorin::pixelFile

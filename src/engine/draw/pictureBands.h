#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// A large picture decodes on one thread only: the city map's panorama held up its first frame for 50 ms, and a
// screen-high JPEG holds one up for 10 to 25. So the baker also cuts each large JPEG into bands of rows, files of its
// own kind, which the client decodes side by side (of a PNG it keeps the pixels instead, `pixelFile.h`). They lie in
// "<file>.bands/": "0.jpg", "1.jpg" and so on from the top, and "stamp", which names the whole file they were cut from.
// Bands whose stamp does not match the file are ignored, so a file replaced later decodes whole. A JPEG band is cut
// from the file's coded blocks, unchanged, and holds `jpegMargin` rows more above and below where it has neighbours,
// since the colours of a row are smoothed from those beside it; the client drops them. The bands of a PNG hold just
// their rows. The baker includes this header too: keep it free of the engine.

namespace tavorin::pictureBands {

/// Below this many pixels one decode is quick enough.
inline constexpr std::int64_t leastPixels = std::int64_t{1} << 19;
inline constexpr std::int64_t pixelsPerBand = std::int64_t{1} << 18;

inline std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.string() + ".bands";
}

inline std::filesystem::path bandFile(const std::filesystem::path& file, int band) {
    return folderOf(file) / fmt::format("{}{}", band, file.extension().string());
}

inline bool isJpeg(const std::filesystem::path& file) {
    return file.extension() == ".jpg";
}

/// The rows of a JPEG band beyond its own, above and below: a whole row of the largest blocks that the baker cuts.
inline constexpr int jpegMargin = 16;

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The size in a PNG's header, from its first 24 bytes.
inline std::optional<PictureSize> pngSize(std::string_view head) {
    if (head.size() < 24 || !head.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t each = at; each < at + 4; ++each) value = value << 8 | static_cast<std::uint8_t>(head[each]);
        return value;
    };
    if (word(16) == 0 || word(20) == 0 || word(16) > 1u << 15 || word(20) > 1u << 15) return std::nullopt;
    return PictureSize{static_cast<int>(word(16)), static_cast<int>(word(20))};
}

/// The size in a JPEG's frame header, from the bytes of the file up to it; nothing if they do not reach it.
inline std::optional<PictureSize> jpegSize(std::string_view head) {
    if (!head.starts_with("\xff\xd8")) return std::nullopt;
    const auto word = [&](std::size_t at) {
        return static_cast<int>(static_cast<std::uint8_t>(head[at]) << 8 | static_cast<std::uint8_t>(head[at + 1]));
    };
    for (std::size_t at = 2; at + 9 <= head.size() && head[at] == '\xff';) {
        const int marker = static_cast<std::uint8_t>(head[at + 1]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            if (word(at + 5) == 0 || word(at + 7) == 0) return std::nullopt;
            return PictureSize{word(at + 7), word(at + 5)};
        }
        at += 2 + word(at + 2);
    }
    return std::nullopt;
}

/// How many rows each band holds, or 0 for a picture that is not cut. A JPEG is cut between rows of blocks, so its
/// bands hold a multiple of `jpegMargin` rows.
inline int rowsPerBand(const PictureSize& size, bool isJpeg = false) {
    const std::int64_t pixels = std::int64_t{size.width} * size.height;
    if (pixels < leastPixels) return 0;
    const std::int64_t bands = (pixels + pixelsPerBand - 1) / pixelsPerBand;
    const int rows = static_cast<int>((size.height + bands - 1) / bands);
    return isJpeg ? (rows + jpegMargin - 1) / jpegMargin * jpegMargin : rows;
}

/// The rows of the picture that a band's file holds, from the first: its own and, for a JPEG, the margins.
struct BandRows {
    int top = 0;
    int count = 0;
    /// Of the file's rows, those above its own.
    int above = 0;
    int held = 0;
};

inline BandRows rowsOfBand(int band, int rows, int height, bool isJpeg) {
    const int top = band * rows, count = std::min(rows, height - top);
    const int margin = isJpeg ? jpegMargin : 0;
    const int first = std::max(0, top - margin), end = std::min(height, top + count + margin);
    return {top, count, top - first, end - first};
}

/// Names a whole file by its length and its last 16 bytes: of a PNG, the CRC of its last data chunk, which holds the
/// checksum of all its pixels, and its end chunk; of a JPEG, the end of its coded data.
inline std::string stampOf(std::uintmax_t length, std::string_view tail, int rows) {
    std::string text = fmt::format("{} {} ", length, rows);
    for (const char byte : tail) text += fmt::format("{:02x}", static_cast<std::uint8_t>(byte));
    return text;
}

}  // namespace tavorin::pictureBands

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

// A large PNG decodes on one thread at a few hundred megabytes a second: the city map's panorama held up its first
// frame for 50 ms. So the baker also cuts each large PNG into bands of rows, PNGs of their own, which the client
// decodes side by side. They lie in "<file>.bands/": "0.png", "1.png" and so on from the top, and "stamp", which names
// the whole file they were cut from. Bands whose stamp does not match the file are ignored, so a file replaced later
// decodes whole. The baker includes this header too: keep it free of the engine.

namespace tavorin::pictureBands {

/// Below this many pixels one decode is quick enough.
inline constexpr std::int64_t leastPixels = std::int64_t{1} << 19;
inline constexpr std::int64_t pixelsPerBand = std::int64_t{1} << 18;

inline std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.string() + ".bands";
}

inline std::filesystem::path bandFile(const std::filesystem::path& file, int band) {
    return folderOf(file) / fmt::format("{}.png", band);
}

struct PngSize {
    int width = 0;
    int height = 0;
};

/// The size in a PNG's header, from its first 24 bytes.
inline std::optional<PngSize> pngSize(std::string_view head) {
    if (head.size() < 24 || !head.starts_with("\x89PNG\r\n\x1a\n")) return std::nullopt;
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t each = at; each < at + 4; ++each) value = value << 8 | static_cast<std::uint8_t>(head[each]);
        return value;
    };
    if (word(16) == 0 || word(20) == 0 || word(16) > 1u << 15 || word(20) > 1u << 15) return std::nullopt;
    return PngSize{static_cast<int>(word(16)), static_cast<int>(word(20))};
}

/// How many rows each band holds, or 0 for a picture that is not cut.
inline int rowsPerBand(const PngSize& size) {
    const std::int64_t pixels = std::int64_t{size.width} * size.height;
    if (pixels < leastPixels) return 0;
    const std::int64_t bands = (pixels + pixelsPerBand - 1) / pixelsPerBand;
    return static_cast<int>((size.height + bands - 1) / bands);
}

/// Names a whole file by its length and its last 16 bytes: the CRC of its last data chunk, which holds the checksum of
/// all its pixels, and its end chunk.
inline std::string stampOf(std::uintmax_t length, std::string_view tail, int rows) {
    std::string text = fmt::format("{} {} ", length, rows);
    for (const char byte : tail) text += fmt::format("{:02x}", static_cast<std::uint8_t>(byte));
    return text;
}

}  // namespace tavorin::pictureBands

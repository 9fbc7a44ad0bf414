/*
 * Packs a picture's pixels into one string of bytes, and reads such bytes back a part at a time.
 * `encode` writes the magic, five numbers, the stamp, the offsets and then the compressed parts;
 * `readHeader` takes the same fields in the same order, so a change to one needs the other. The
 * offsets let a caller cut out one part and hand it to `decompress`, which needs none of the
 * others.
 */
#include "engine/draw/pixelFile.h"

#include <zstd.h>

#include <algorithm>
#include <memory>

namespace tavorin::pixelFile {
namespace {

constexpr std::string_view magic = "TVPIXEL1";
constexpr std::int64_t pixelsPerPart = std::int64_t{1} << 18;
/// As for a PNG or a JPEG, beyond any picture of the game.
constexpr int largestSide = 1 << 15;
constexpr std::int64_t mostPixels = std::int64_t{1} << 24;
// `encode` does not check this, but `readHeader` refuses a longer stamp, so callers must keep
// within it.
constexpr std::size_t longestStamp = 256;
/// Fast enough to bake every picture in seconds; slower levels make files hardly smaller.
constexpr int compressionLevel = 3;

template <class Number>
void put(std::string& bytes, Number number) {
    // Lowest byte first, whatever the machine's own order: 0x0102 in four bytes is 02 01 00 00.
    // `take` rebuilds it from the last byte down.
    for (std::size_t each = 0; each < sizeof number; ++each) {
        bytes += static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * each) & 0xff);
    }
}

template <class Number>
std::optional<Number> take(std::istream& in) {
    unsigned char bytes[sizeof(Number)];
    if (!in.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return std::nullopt;
    std::uint64_t number = 0;
    for (std::size_t each = sizeof bytes; each-- > 0;) number = number << 8 | bytes[each];
    return static_cast<Number>(number);
}

std::size_t headerSize(std::size_t stamp, int parts) {
    // With a stamp of 10 bytes and 3 parts: 8 + 20 + 10 + 32 = 70. The extra offset is the end of
    // the last part.
    return magic.size() + 5 * sizeof(std::uint32_t) + stamp + (parts + 1) * sizeof(std::uint64_t);
}

}  // namespace

int rowsPerPart(int width) {
    // A width of 1920 gives 262144 / 1920 = 136 rows, so a height of 1080 makes 8 parts, the last
    // of 128 rows.
    return static_cast<int>(std::max<std::int64_t>(1, pixelsPerPart / std::max(width, 1)));
}

int Header::rowsOf(int part) const {
    return std::min(rowsPerPart, height - firstRowOf(part));
}

std::string encode(int width, int height, bool isOpaque, std::string_view stamp, const std::uint8_t* pixels) {
    const int rows = rowsPerPart(width);
    const int parts = (height + rows - 1) / rows;
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, compressionLevel);
    // A damaged part would otherwise decode to other pixels as readily as to an error.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::vector<std::string> compressed;
    for (int part = 0; part < parts; ++part) {
        const std::size_t size = std::size_t{4} * width * std::min(rows, height - part * rows);
        std::string& into = compressed.emplace_back(ZSTD_compressBound(size), '\0');
        into.resize(ZSTD_compress2(context.get(), into.data(), into.size(),
                                   pixels + std::size_t{4} * width * rows * part, size));
    }
    std::string bytes(magic);
    for (const auto number : {width, height, rows, isOpaque ? 1 : 0, static_cast<int>(stamp.size())}) {
        put(bytes, static_cast<std::uint32_t>(number));
    }
    bytes += stamp;
    // Parts of 100, 80 and 50 bytes after a header of 70 give 70, 170, 250 and 300.
    std::uint64_t offset = headerSize(stamp.size(), parts);
    put(bytes, offset);
    for (const std::string& part : compressed) put(bytes, offset += part.size());
    for (const std::string& part : compressed) bytes += part;
    return bytes;
}

std::optional<Header> readHeader(std::istream& in) {
    std::string head(magic.size(), '\0');
    if (!in.read(head.data(), std::ssize(head)) || head != magic) return std::nullopt;
    std::uint32_t numbers[5];
    for (std::uint32_t& number : numbers) {
        const auto read = take<std::uint32_t>(in);
        if (!read) return std::nullopt;
        number = *read;
    }
    const auto [width, height, rows, flags, stampSize] = numbers;
    // These checks must come before the numbers are used: `rows` divides below, and `stampSize`
    // sets how much is allocated.
    if (width < 1 || height < 1 || width > largestSide || height > largestSide ||
        std::int64_t{width} * height > mostPixels || rows < 1 || stampSize > longestStamp) {
        return std::nullopt;
    }
    Header header{.width = static_cast<int>(width),
                  .height = static_cast<int>(height),
                  .rowsPerPart = static_cast<int>(rows),
                  .isOpaque = (flags & 1) != 0,
                  .stamp = std::string(stampSize, '\0')};
    if (!in.read(header.stamp.data(), stampSize)) return std::nullopt;
    const int parts = static_cast<int>((height + rows - 1) / rows);
    for (int each = 0; each <= parts; ++each) {
        const auto offset = take<std::uint64_t>(in);
        if (!offset || offset < (header.offsets.empty() ? headerSize(stampSize, parts) : header.offsets.back())) {
            return std::nullopt;
        }
        header.offsets.push_back(*offset);
    }
    // The loop has only ruled out a first offset that is too small; the parts must start right
    // where the header ends.
    if (header.offsets.front() != headerSize(stampSize, parts)) return std::nullopt;
    return header;
}

bool decompress(std::string_view part, void* into, std::size_t size) {
    // An error comes back as a code far above any real size, so one comparison catches it and a
    // part of the wrong length.
    return ZSTD_decompress(into, size, part.data(), part.size()) == size;
}

}  // namespace tavorin::pixelFile

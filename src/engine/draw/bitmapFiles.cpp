#include "engine/draw/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/draw/pictureBands.h"
#include "engine/draw/pictureFile.h"
#include "engine/draw/pictureMemory.h"
#include "engine/draw/pixelFile.h"
#include "engine/draw/sdl.h"
#include "engine/io/files.h"

// A picture's pixels from its file, by the fastest road that the file has: the pixels that the baker kept of it, its
// bands, its own decoder, or the media library for any other kind.

namespace tavorin {
namespace {

/// Decodes a file and checks the size of its pixels before anything is written.
sdl::Surface decode(const std::filesystem::path& file) {
    sdl::Surface surface(IMG_Load(file.c_str()));
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

/// Of a picture's pixels, those of a part: the rows from `top`, the columns from `left`.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The whole picture when there is no part; nothing when the part does not lie within the picture.
std::optional<Area> areaWithin(int width, int height, const std::optional<Bounds>& part) {
    if (!part) return Area{0, 0, width, height};
    const auto edge = [](double place) { return static_cast<int>(std::lround(place)); };
    const Area area{edge(part->left), edge(part->top), edge(part->right) - edge(part->left),
                    edge(part->bottom) - edge(part->top)};
    if (area.left < 0 || area.top < 0 || area.width < 1 || area.height < 1 || area.left + area.width > width ||
        area.top + area.height > height) {
        return std::nullopt;
    }
    return area;
}

/// Of a file of another kind than a PNG or a JPEG, decoded by the media library: writes `count` rows of its pixels from
/// row `first`, and `width` columns from `left`, premultiplied, to `into`, `width` across.
void store(const SDL_Surface& surface, Tint* into, int first, int count, int left, int width) {
    SDL_ConvertPixels(width, count, surface.format->format,
                      static_cast<const std::uint8_t*>(surface.pixels) + std::size_t{1} * first * surface.pitch +
                          std::size_t{1} * left * surface.format->BytesPerPixel,
                      surface.pitch, SDL_PIXELFORMAT_RGBA32, into, width * 4);
    if (surface.format->BytesPerPixel != 3)
        premultiply(reinterpret_cast<const std::uint8_t*>(into), into, width * count);
}

Bitmap sized(int width, int height) {
    Bitmap bitmap{width, height};
    bitmap.pixels.reserve(std::size_t{1} * width * height);
    preferHugePages(bitmap.pixels.data(), bitmap.pixels.capacity() * sizeof(Tint));
    bitmap.pixels.resize(std::size_t{1} * width * height);
    return bitmap;
}

/// The size of a PNG or a JPEG from its first bytes; nothing if they do not tell it.
std::optional<pictureBands::PictureSize> sizeOf(std::ifstream& in, bool isJpeg) {
    // A JPEG's frame header follows its other headers, which are small in the files the baker cuts.
    std::string head(isJpeg ? 1 << 16 : 24, '\0');
    in.read(head.data(), std::ssize(head));
    head.resize(in.gcount());
    in.clear();
    return isJpeg ? pictureBands::jpegSize(head) : pictureBands::pngSize(head);
}

/// The stamp that names the file, as its bands or its pixel file give it; nothing for a file too short to be a picture.
std::optional<std::string> stampOf(std::ifstream& in, const std::filesystem::path& file, int rows) {
    std::error_code error;
    std::string tail(16, '\0');
    const auto length = std::filesystem::file_size(file, error);
    if (error || length < 24 + tail.size()) return std::nullopt;
    in.seekg(static_cast<std::streamoff>(length - tail.size()));
    in.read(tail.data(), std::ssize(tail));
    if (!in) return std::nullopt;
    return pictureBands::stampOf(length, tail, rows);
}

/// Calls `work` on this thread and helpers, one for each piece from `first` to `last` up to one for each core; each
/// call takes pieces from `next` until none is left.
void sideBySide(int first, int last, const std::function<void()>& work) {
    std::vector<std::jthread> helpers;
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, last + 1 - first);
    for (int each = 1; each < threads; ++each) helpers.emplace_back(work);
    work();
}

/// A picture, or a part of one, from the pixels that the baker kept of it, decoded side by side: of a part, only the
/// parts of the file that it lies in. Nothing when there are none, they were not made from this file, or are damaged.
std::optional<Bitmap> loadPixelFile(const std::filesystem::path& file, const std::optional<Bounds>& part) {
    std::ifstream pixels(pixelFile::of(file), std::ios::binary);
    const auto header = pixels ? pixelFile::readHeader(pixels) : std::nullopt;
    std::error_code error;
    // Parts said to reach beyond the file would be asked for room they cannot fill.
    if (!header || header->offsets.back() > std::filesystem::file_size(pixelFile::of(file), error) || error) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (stampOf(in, file, header->rowsPerPart) != header->stamp) return std::nullopt;
    const auto area = areaWithin(header->width, header->height, part);
    if (!area) return std::nullopt;
    const int first = area->top / header->rowsPerPart;
    const int last = (area->top + area->height - 1) / header->rowsPerPart;
    const std::uint64_t start = header->offsets[first];
    std::string coded(header->offsets[last + 1] - start, '\0');
    pixels.seekg(static_cast<std::streamoff>(start));
    if (!pixels.read(coded.data(), std::ssize(coded))) return std::nullopt;

    Bitmap whole = sized(area->width, area->height);
    std::atomic<int> next = first;
    std::atomic<bool> isSound = true;
    const auto work = [&] {
        Bitmap::Pixels rows;
        for (int each = next++; each <= last && isSound; each = next++) {
            const std::string_view piece(coded.data() + (header->offsets[each] - start),
                                         header->offsets[each + 1] - header->offsets[each]);
            const int top = header->firstRowOf(each), count = header->rowsOf(each);
            // A part that the area holds whole goes straight into place; of another, only the area's pixels are kept.
            const bool isWithin =
                area->width == header->width && top >= area->top && top + count <= area->top + area->height;
            if (isWithin) {
                if (!pixelFile::decompress(piece, &whole.at(0, top - area->top), std::size_t{4} * count * area->width))
                    isSound = false;
                continue;
            }
            rows.resize(std::size_t{1} * count * header->width);
            if (!pixelFile::decompress(piece, rows.data(), rows.size() * sizeof(Tint))) {
                isSound = false;
                continue;
            }
            const int from = std::max(top, area->top), end = std::min(top + count, area->top + area->height);
            for (int y = from; y < end; ++y) {
                const Tint* row = rows.data() + std::size_t{1} * (y - top) * header->width + area->left;
                std::copy(row, row + area->width, &whole.at(0, y - area->top));
            }
        }
    };
    sideBySide(first, last, work);
    if (!isSound) return std::nullopt;
    whole.isOpaque = header->isOpaque;
    return whole;
}

/// A large picture, or a part of one, from its bands, decoded side by side: of a part, only the bands that it lies in.
/// Nothing when it has none, they were not cut from this file, or the part does not lie within it.
std::optional<Bitmap> loadBands(const std::filesystem::path& file, const std::optional<Bounds>& part) {
    namespace bands = pictureBands;
    std::error_code error;
    const auto stamp = files::read(bands::folderOf(file) / "stamp", 256);
    if (!stamp) return std::nullopt;
    const bool isJpeg = bands::isJpeg(file);
    std::ifstream in(file, std::ios::binary);
    const auto size = sizeOf(in, isJpeg);
    const int rows = size ? bands::rowsPerBand(*size, isJpeg) : 0;
    if (rows == 0 || stampOf(in, file, rows) != *stamp) return std::nullopt;

    const auto area = areaWithin(size->width, size->height, part);
    if (!area) return std::nullopt;
    const int first = area->top / rows, last = (area->top + area->height - 1) / rows;
    // A missing band is found here rather than by a decoding thread, whose error text would outlive it.
    for (int band = first; band <= last; ++band) {
        if (!std::filesystem::is_regular_file(bands::bandFile(file, band), error)) return std::nullopt;
    }
    Bitmap whole = sized(area->width, area->height);
    std::atomic<int> next = first;
    std::atomic<bool> isSound = true, isOpaque = true;
    const auto work = [&] {
        for (int band = next++; band <= last && isSound; band = next++) {
            const auto piece = PictureFile::open(bands::bandFile(file, band));
            const bands::BandRows held = bands::rowsOfBand(band, rows, size->height, isJpeg);
            if (!piece || piece->width() != size->width || piece->height() != held.held) {
                isSound = false;
                continue;
            }
            // The band's rows in the whole, of those the area holds; its margin is dropped.
            const int top = std::max(held.top, area->top);
            const int end = std::min(held.top + held.count, area->top + area->height);
            const int shift = held.top - held.above;
            const auto rowAt = [&](int y) { return y + shift >= top ? &whole.at(0, y + shift - area->top) : nullptr; };
            if (!piece->read(rowAt, area->left, area->width, end - shift)) isSound = false;
            if (!piece->isOpaque()) isOpaque = false;
        }
    };
    sideBySide(first, last, work);
    if (!isSound) return std::nullopt;
    whole.isOpaque = isOpaque;
    return whole;
}

}  // namespace

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file, const std::optional<Bounds>& part) {
    if (file.extension() == ".png" || pictureBands::isJpeg(file)) {
        if (auto kept = loadPixelFile(file, part)) return kept;
        if (auto banded = loadBands(file, part)) return banded;
    }
    if (const auto picture = PictureFile::open(file)) {
        const auto area = areaWithin(picture->width(), picture->height(), part);
        if (!area) return std::nullopt;
        Bitmap bitmap = sized(area->width, area->height);
        const auto rowAt = [&](int y) { return y >= area->top ? &bitmap.at(0, y - area->top) : nullptr; };
        if (!picture->read(rowAt, area->left, area->width, area->top + area->height)) return std::nullopt;
        bitmap.isOpaque = picture->isOpaque();
        return bitmap;
    }
    const sdl::Surface surface = decode(file);
    const auto area = surface ? areaWithin(surface->w, surface->h, part) : std::nullopt;
    if (!area) return std::nullopt;
    Bitmap bitmap = sized(area->width, area->height);
    store(*surface, bitmap.pixels.data(), area->top, area->height, area->left, area->width);
    bitmap.isOpaque = surface->format->BytesPerPixel == 3;
    return bitmap;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Tint*>(pixels.data()), width, height, 32,
                                                                  width * 4, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace tavorin

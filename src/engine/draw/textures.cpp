#include "engine/draw/textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/pictureMemory.h"
#include "engine/draw/pictures.h"

namespace tavorin {
namespace {

constexpr std::size_t budget = std::size_t{72} << 20;
/// Of a preloaded picture, what goes up in one frame: a large one whole would take a good part of it.
constexpr std::size_t bandBytes = std::size_t{1} << 20;
/// The side of the cells whose opacity is kept, in texels.
constexpr int cell = 4;

std::optional<Bitmap> decode(const std::filesystem::path& file, const Paint& paint) {
    auto bitmap = Bitmap::load(file);
    if (!bitmap) return std::nullopt;
    switch (paint.filter) {
        case Filter::none: break;
        case Filter::gray: bitmap->makeGray(); break;
        case Filter::mask: bitmap->makeMask(); break;
        case Filter::blur: return bitmap->blurred(paint.blurRadius);
    }
    return bitmap;
}

const Tint* rowOf(const Bitmap& bitmap, int row) {
    return bitmap.pixels.data() + std::size_t{1} * row * bitmap.width;
}

}  // namespace

std::optional<Textures::Decoded> Textures::decodeAndCount(const std::filesystem::path& file, const Paint& paint) {
    auto bitmap = decode(file, paint);
    if (!bitmap) return std::nullopt;
    // Of a JPEG, every cell is opaque, and counting them took a millisecond or more of a screen-sized one's decode.
    auto cells = bitmap->isOpaque ? opaqueCells(bitmap->width, bitmap->height)
                                  : countCells(bitmap->width, bitmap->height, bitmap->pixels.data());
    return Decoded{std::move(*bitmap), std::move(cells)};
}

Textures::Textures(SDL_Renderer* renderer) : renderer_(renderer) {
    tuneMemoryForPictures();
}

void Textures::prepare(const Paint& paint) {
    if (!paint.picture || paint.picture->file.empty()) return;
    Entry& entry = entryOf(paint);
    if (entry.revision == paint.picture->revision || entry.decoding.valid() || entry.uploading) return;
    // Small pictures too: a screen's dozens of icons, one after another on the loop thread, stalled its first frame.
    entry.decoding = decoders_.run([file = paint.picture->file, paint] { return decodeAndCount(file, paint); });
    entry.lastFrame = frame_;
}

SDL_Texture* Textures::get(const Paint& paint) {
    return loaded(paint).texture.get();
}

Textures::Entry& Textures::loaded(const Paint& paint) {
    Entry& entry = entryOf(paint);
    if (entry.revision != paint.picture->revision) load(paint, entry);
    entry.lastFrame = frame_;
    return entry;
}

void Textures::load(const Paint& paint, Entry& entry) {
    const Picture& picture = *paint.picture;
    const auto upload = [&](int width, int height, const void* pixels, Cells cells) {
        if (!entry.texture || picture.pixels.empty()) {
            entry.texture.reset(
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        }
        SDL_UpdateTexture(entry.texture.get(), nullptr, pixels, width * 4);
        finishUpload(paint, entry, width, height, std::move(cells));
    };
    if (entry.uploading) {
        // Needed before all its bands are up: the rest go now.
        const Bitmap& bitmap = entry.uploading->bitmap;
        const SDL_Rect rest{0, entry.rowsUploaded, bitmap.width, bitmap.height - entry.rowsUploaded};
        SDL_UpdateTexture(entry.texture.get(), &rest, rowOf(bitmap, entry.rowsUploaded), bitmap.width * 4);
        return finishUpload(paint, entry, bitmap.width, bitmap.height, std::move(entry.uploading->cells));
    }
    prepare(paint);
    entry.revision = picture.revision;
    if (!picture.pixels.empty()) {
        const int width = static_cast<int>(picture.size.width), height = static_cast<int>(picture.size.height);
        auto cells = picture.isScanned ? countCells(width, height, reinterpret_cast<const Tint*>(picture.pixels.data()))
                                       : opaqueCells(width, height);
        if (!picture.isScanned) cells.seeThrough = cells.shown;
        upload(width, height, picture.pixels.data(), std::move(cells));
    } else if (!entry.decoding.valid()) {
        return;
    } else if (auto decoded = entry.decoding.get()) {
        const Bitmap& bitmap = decoded->bitmap;
        upload(bitmap.width, bitmap.height, bitmap.pixels.data(), std::move(decoded->cells));
    } else {
        logs::warning(fmt::format("Failed to decode image '{}'", picture.path));
    }
}

void Textures::uploadBand(const Paint& paint, Entry& entry) {
    if (!entry.uploading) {
        auto decoded = entry.decoding.get();
        if (!decoded) {
            entry.revision = paint.picture->revision;
            return logs::warning(fmt::format("Failed to decode image '{}'", paint.picture->path));
        }
        entry.uploading = std::move(decoded);
        entry.rowsUploaded = 0;
        const Bitmap& bitmap = entry.uploading->bitmap;
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width,
                                              bitmap.height));
    }
    const Bitmap& bitmap = entry.uploading->bitmap;
    const int rows = std::max(1, static_cast<int>(bandBytes / (std::size_t{4} * bitmap.width)));
    if (entry.rowsUploaded + rows < bitmap.height) {
        const SDL_Rect band{0, entry.rowsUploaded, bitmap.width, rows};
        SDL_UpdateTexture(entry.texture.get(), &band, rowOf(bitmap, entry.rowsUploaded), bitmap.width * 4);
        entry.rowsUploaded += rows;
    } else {
        load(paint, entry);
    }
}

void Textures::finishUpload(const Paint& paint, Entry& entry, int width, int height, Cells cells) {
    const std::size_t bytes = std::size_t{4} * width * height;
    entry.width = width, entry.height = height;
    entry.cells = std::move(cells);
    entry.revision = paint.picture->revision;
    entry.uploading.reset();
    bytes_ += bytes - std::exchange(entry.bytes, bytes);
}

std::size_t Textures::cellCount(int width, int height) {
    return std::size_t{1} * ((width + cell - 1) / cell + 1) * ((height + cell - 1) / cell + 1);
}

Textures::Cells Textures::opaqueCells(int width, int height) {
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    Cells cells{std::vector<std::uint32_t>(cellCount(width, height), 0), {}};
    cells.shown.reserve(cells.seeThrough.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) cells.shown.push_back(std::uint32_t{1} * row * column);
    }
    return cells;
}

Textures::Cells Textures::countCells(int width, int height, const Tint* pixels) {
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<std::uint8_t> kinds(std::size_t{1} * columns * rows, 0);
    constexpr std::uint8_t seeThrough = 1, shown = 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Tint pixel = pixels[y * width + x];
            const bool isClear = pixel.r == 0 && pixel.g == 0 && pixel.b == 0 && pixel.a == 0;
            kinds[(y / cell) * columns + x / cell] |= (pixel.a != 255 ? seeThrough : 0) | (isClear ? 0 : shown);
        }
    }
    const auto sums = [&](std::uint8_t kind) {
        std::vector<std::uint32_t> counts(cellCount(width, height), 0);
        const auto at = [&](int column, int row) -> std::uint32_t& { return counts[row * (columns + 1) + column]; };
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                at(column + 1, row + 1) = ((kinds[row * columns + column] & kind) != 0) + at(column, row + 1) +
                                          at(column + 1, row) - at(column, row);
            }
        }
        return counts;
    };
    return {sums(seeThrough), sums(shown)};
}

std::optional<std::uint32_t> Textures::countWithin(const Paint& paint, const Bounds& area,
                                                   const std::vector<std::uint32_t> Cells::*counts) {
    const Entry& entry = loaded(paint);
    if (!entry.texture || entry.width == 0 || entry.height == 0) return std::nullopt;
    // Smooth scaling blends each pixel with its neighbours: one texel more on every side.
    const auto texel = [](double place, int size) {
        return std::clamp(static_cast<int>(std::floor(place * size)), 0, size - 1);
    };
    const int left = texel(area.left, entry.width) - 1, right = texel(area.right, entry.width) + 1;
    const int top = texel(area.top, entry.height) - 1, bottom = texel(area.bottom, entry.height) + 1;
    const int columns = (entry.width + cell - 1) / cell;
    const int first = std::max(left, 0) / cell, last = std::min(right, entry.width - 1) / cell + 1;
    const int firstRow = std::max(top, 0) / cell, lastRow = std::min(bottom, entry.height - 1) / cell + 1;
    const auto at = [&](int column, int row) { return (entry.cells.*counts)[row * (columns + 1) + column]; };
    return at(last, lastRow) - at(first, lastRow) - at(last, firstRow) + at(first, firstRow);
}

bool Textures::isOpaque(const Paint& paint, const Bounds& area) {
    return countWithin(paint, area, &Cells::seeThrough) == 0;
}

bool Textures::isClear(const Paint& paint, const Bounds& area) {
    return countWithin(paint, area, &Cells::shown) == 0;
}

void Textures::endFrame() {
    // What was preloaded becomes a texture now, and not in the frame that first needs it: a band of one picture a
    // frame, as a large picture's upload takes a good part of one.
    const auto isDecoded = [](const Entry& entry) {
        return entry.decoding.valid() && entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    auto next = std::ranges::find_if(entries_, [](const auto& each) { return each.second.uploading.has_value(); });
    if (next == entries_.end())
        next = std::ranges::find_if(entries_, [&](const auto& each) { return isDecoded(each.second); });
    if (next != entries_.end()) {
        const auto& [picture, filter, blurRadius] = next->first;
        uploadBand({.picture = picture, .filter = filter, .blurRadius = blurRadius}, next->second);
    }
    while (bytes_ > budget) {
        // Pinned pictures go last, but they too keep to the budget.
        const auto stalest = std::ranges::min_element(entries_, {}, [&](const auto& each) {
            const auto& [key, entry] = each;
            return std::tuple(entry.lastFrame == frame_, std::get<const Picture*>(key)->isPinned, entry.lastFrame);
        });
        if (stalest->second.lastFrame == frame_) break;
        bytes_ -= stalest->second.bytes;
        entries_.erase(stalest);
    }
    ++frame_;
}

void Textures::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace tavorin

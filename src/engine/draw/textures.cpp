#include "engine/draw/textures.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <ranges>
#include <utility>

#include "engine/core/log.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/pictureMemory.h"
#include "engine/draw/pictures.h"
#include "engine/draw/sampling.h"

namespace tavorin {
namespace {

constexpr std::size_t budget = std::size_t{72} << 20;
/// Of a preloaded picture, what goes up in one frame: a large one whole would take a good part of it.
constexpr std::size_t bandBytes = std::size_t{1} << 20;
/// The side of the squares of texels that go up at once, in texels.
constexpr int tile = 256;
/// Of textures dropped, how much makes it worth handing free pages back.
constexpr std::size_t trimAfter = std::size_t{8} << 20;

/// Of work handed to the decoding threads.
template <class Result>
bool isReady(const std::future<Result>& work) {
    return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<Bitmap> decode(const std::filesystem::path& file, const std::optional<Bounds>& cut, const Paint& paint) {
    auto bitmap = Bitmap::load(file, cut);
    if (!bitmap) return std::nullopt;
    switch (paint.filter) {
        case Filter::none: break;
        case Filter::gray: bitmap->makeGray(); break;
        case Filter::mask: bitmap->makeMask(); break;
        case Filter::blur: return bitmap->blurred(paint.blurRadius);
    }
    return bitmap;
}

/// What the renderer asks of the picture's cells, counted only where it may ask.
PictureCells countCells(const Bitmap& bitmap, Filter filter) {
    // Of a JPEG, every cell is opaque, and counting them took a millisecond or more of a screen-sized one's decode.
    if (bitmap.isOpaque) return PictureCells::opaque(bitmap.width, bitmap.height);
    // A mask is only ever drawn onto what it masks, never asked what it hides, and the screen-wide ones took as long.
    if (filter == Filter::mask) return PictureCells::everywhere(bitmap.width, bitmap.height);
    return PictureCells::counted(bitmap.width, bitmap.height, bitmap.pixels.data());
}

}  // namespace

std::optional<Textures::Decoded> Textures::decodeAndCount(const std::filesystem::path& file,
                                                          const std::optional<Bounds>& cut, const Paint& paint,
                                                          bool isForFrame) {
    auto bitmap = decode(file, cut, paint);
    if (!bitmap) return std::nullopt;
    auto cells = countCells(*bitmap, paint.filter);
    // A picture decoded ahead may wait a while to become a texture, and its memory would wait beside its pixels.
    auto memory = isForFrame ? TextureMemory::prepare(bitmap->width, bitmap->height) : TextureMemory();
    return Decoded{std::move(*bitmap), std::move(cells), std::move(memory)};
}

Textures::Textures(SDL_Renderer* renderer) : renderer_(renderer) {
    tuneMemoryForPictures();
}

void Textures::prepare(const Paint& paint) {
    startDecoding(paint, false);
}

void Textures::prepareAhead(const Paint& paint) {
    startDecoding(paint, true);
    if (!paint.picture || paint.picture->file.empty()) return;
    Entry& entry = entryOf(paint);
    entry.isAhead = true;
    entry.lastFrame = frame_;
}

void Textures::startDecoding(const Paint& paint, bool isAhead) {
    if (std::exchange(isBandDue_, false)) {
        const auto next =
            std::ranges::find_if(entries_, [](const auto& each) { return each.second.pending.has_value(); });
        if (next != entries_.end()) uploadBand(next->second);
    }
    if (!paint.picture || paint.picture->file.empty()) return;
    Entry& entry = entryOf(paint);
    // A frame shows all its pictures, also those that it has no need to draw again: beyond the budget, the textures of
    // the screen in view went first once nothing had changed over them for a while, and were decoded again.
    if (!isAhead) entry.lastFrame = frame_;
    if (entry.revision == paint.picture->revision) return;
    if (entry.decoding.valid()) {
        // Asked for ahead and not begun yet, it would keep the frame waiting behind all that a hub asked for.
        if (!isAhead) decoders_.hurry(&entry);
        return;
    }
    // Small pictures too: a screen's dozens of icons, one after another on the loop thread, stalled its first frame.
    // Those of the frame go before those asked for ahead, which a hub asks for by the dozen: a small icon of a first
    // frame waited 12 ms behind them.
    auto work = [file = paint.picture->file, cut = paint.picture->cut, paint, isAhead] {
        return decodeAndCount(file, cut, paint, !isAhead);
    };
    const double size = paint.picture->size.width * paint.picture->size.height;
    entry.decoding = isAhead ? decoders_.run(std::move(work), &entry, size) : decoders_.runFirst(std::move(work), size);
    entry.lastFrame = frame_;
}

SDL_Texture* Textures::get(const Paint& paint, std::span<const Vertex> quads) {
    Entry& entry = loaded(paint);
    if (entry.pending) uploadWithin(entry, sampledBy(entry, quads));
    return entry.texture.get();
}

Textures::Entry& Textures::loaded(const Paint& paint) {
    Entry& entry = entryOf(paint);
    if (entry.revision != paint.picture->revision) load(paint, entry);
    entry.lastFrame = frame_;
    entry.isAhead = false;
    return entry;
}

void Textures::load(const Paint& paint, Entry& entry) {
    const Picture& picture = *paint.picture;
    prepare(paint);
    if (!picture.pixels.empty()) {
        const int width = static_cast<int>(picture.size.width), height = static_cast<int>(picture.size.height);
        const bool isOfTheSize = entry.texture && entry.width == width && entry.height == height;
        const Bounds whole{0, 0, 1.0 * width, 1.0 * height};
        const Bounds changed =
            (isOfTheSize ? picture.changedSince(entry.revision) : std::nullopt).value_or(whole).clippedTo(whole);
        entry.revision = picture.revision;
        entry.pending.reset();
        if (!isOfTheSize) {
            entry.texture.reset(
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
        }
        if (!changed.isEmpty()) {
            const SDL_Rect texels = sdl::rectOf(changed);
            SDL_UpdateTexture(entry.texture.get(), &texels,
                              picture.pixels.data() + std::size_t{1} * texels.y * width + texels.x, width * 4);
        }
        if (picture.isScanned) {
            setSize(entry, width, height,
                    PictureCells::counted(width, height, reinterpret_cast<const Tint*>(picture.pixels.data())));
        } else if (!isOfTheSize) {
            // They are the same whatever the pixels, and making them again took a millisecond or two each time.
            setSize(entry, width, height, PictureCells::everywhere(width, height));
        }
    } else if (entry.decoding.valid()) {
        makeOthersWhileDecoding({paint.picture, paint.filter, paint.blurRadius}, entry);
        takeWhole(paint, entry);
        hasMadeOwn_ = true;
    } else {
        entry.revision = picture.revision;
    }
}

void Textures::takeWhole(const Paint& paint, Entry& entry) {
    take(paint, entry, entry.decoding.get());
    // Its pixels would be held until all were up, beyond the textures' budget, for little: a frame's own pictures go
    // up whole, as uploading costs much less than making the texture.
    if (entry.pending) uploadWithin(entry, {0, 0, entry.width, entry.height});
}

void Textures::makeOthersWhileDecoding(const Key& key, Entry& awaited) {
    // Making a texture clears its memory page by page, which can take as long as decoding a large picture: the wait
    // for the pixels is spent on it.
    makeBlank(key, awaited);
    while (!isReady(awaited.decoding)) {
        bool isOtherDecoding = false, isBlankMade = false;
        for (auto& [otherKey, other] : entries_) {
            if (&other == &awaited || !other.decoding.valid() || other.lastFrame != frame_ || other.isAhead) continue;
            isOtherDecoding = true;
            if (isReady(other.decoding)) {
                takeWhole(paintOf(otherKey), other);
            } else if (!isBlankMade) {
                isBlankMade = makeBlank(otherKey, other);
            }
        }
        if (!isOtherDecoding) return;
        if (!isBlankMade) awaited.decoding.wait_for(std::chrono::microseconds(100));
    }
}

bool Textures::makeBlank(const Key& key, Entry& entry) {
    const auto& [picture, filter, blurRadius] = key;
    // A blurred picture comes out smaller than its file. Where the driver takes the memory that the decoding threads
    // fault in, making a texture costs little once the picture is decoded, and far more before.
    if (entry.texture || filter == Filter::blur || TextureMemory::isTaken()) return false;
    const int width = static_cast<int>(std::lround(picture->size.width));
    const int height = static_cast<int>(std::lround(picture->size.height));
    if (width < 1 || height < 1) return false;
    entry.texture = textureFor(entry, width, height);
    if (!entry.texture) return false;
    entry.isBlank = true;
    setSize(entry, width, height, {});
    return true;
}

void Textures::take(const Paint& paint, Entry& entry, std::optional<Decoded> decoded) {
    entry.revision = paint.picture->revision;
    const bool isBlankOfTheSize =
        std::exchange(entry.isBlank, false) && decoded &&
        std::pair(entry.width, entry.height) == std::pair(decoded->bitmap.width, decoded->bitmap.height);
    if (!decoded) {
        // A texture made for its pixels would hold none, and still count against the budget and be drawn.
        entry.texture.reset();
        setSize(entry, 0, 0, {});
        return logs::warning(fmt::format("Failed to decode image '{}'", paint.picture->path));
    }
    Bitmap& bitmap = decoded->bitmap;
    if (!isBlankOfTheSize) entry.texture = textureFor(entry, bitmap.width, bitmap.height, &decoded->memory);
    const int columns = (bitmap.width + tile - 1) / tile, rows = (bitmap.height + tile - 1) / tile;
    entry.tilesUp.assign(std::size_t{1} * columns * rows, false);
    entry.tilesLeft = entry.texture ? columns * rows : 0;
    setSize(entry, bitmap.width, bitmap.height, std::move(decoded->cells));
    entry.pending.reset();
    if (entry.tilesLeft > 0) entry.pending = std::move(bitmap);
}

sdl::Texture Textures::textureFor(const Entry& entry, int width, int height, TextureMemory* memory) {
    // Over the budget, the end of the frame drops textures. One of the same size among those that go first serves
    // again instead: making a texture clears its memory page by page, which costs some four times the upload.
    if (bytes_ + std::size_t{4} * width * height > budget) {
        auto reused = entries_.end();
        for (auto each = entries_.begin(); each != entries_.end(); ++each) {
            const Entry& other = each->second;
            const auto [isDrawn, isKept, lastFrame] = rankOf(*each);
            if (&other == &entry || isDrawn || isKept || !other.texture || other.pending || other.width != width ||
                other.height != height) {
                continue;
            }
            if (reused == entries_.end() || lastFrame < reused->second.lastFrame) reused = each;
        }
        if (reused != entries_.end()) {
            sdl::Texture texture = std::move(reused->second.texture);
            bytes_ -= reused->second.bytes;
            entries_.erase(reused);
            return texture;
        }
    }
    const TextureMemory::Offer offer(memory);
    return sdl::Texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
}

void Textures::setSize(Entry& entry, int width, int height, PictureCells cells) {
    const std::size_t bytes = std::size_t{4} * width * height;
    entry.width = width, entry.height = height;
    entry.cells = std::move(cells);
    bytes_ += bytes - std::exchange(entry.bytes, bytes);
}

SDL_Rect Textures::sampledBy(const Entry& entry, std::span<const Vertex> quads) const {
    SDL_Rect clip{};
    if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_RenderGetClipRect(renderer_, &clip);
    } else if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &clip.w, &clip.h);
    } else {
        SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    }
    const auto sampled =
        sampledWithin(quads, Bounds{1.0 * clip.x, 1.0 * clip.y, 1.0 * clip.x + clip.w, 1.0 * clip.y + clip.h});
    if (!sampled) return {};
    // Smooth scaling blends each texel with its neighbours; one more on every side for rounding.
    const auto texel = [](double place, int size, int widening) {
        const double texels = std::clamp(std::floor(place * size), -1.0, 1.0 * size);
        return std::clamp(static_cast<int>(texels) + widening, 0, size - 1);
    };
    const int left = texel(sampled->left, entry.width, -2), right = texel(sampled->right, entry.width, 2);
    const int top = texel(sampled->top, entry.height, -2), bottom = texel(sampled->bottom, entry.height, 2);
    return {left, top, right + 1 - left, bottom + 1 - top};
}

void Textures::uploadWithin(Entry& entry, const SDL_Rect& texels) {
    if (texels.w <= 0 || texels.h <= 0) return;
    const int columns = (entry.width + tile - 1) / tile;
    const int first = texels.x / tile, last = (texels.x + texels.w - 1) / tile;
    const int firstRow = texels.y / tile, lastRow = (texels.y + texels.h - 1) / tile;
    const auto isUp = [&](int column, int row) { return entry.tilesUp[std::size_t{1} * row * columns + column]; };
    for (int row = firstRow; row <= lastRow && entry.pending; ++row) {
        for (int column = first; column <= last && entry.pending;) {
            if (isUp(column, row)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end <= last && !isUp(end, row)) ++end;
            // As one rectangle, with the rows below whose same tiles are all still to go up too.
            int endRow = row + 1;
            while (endRow <= lastRow &&
                   std::ranges::none_of(std::views::iota(column, end), [&](int each) { return isUp(each, endRow); })) {
                ++endRow;
            }
            uploadTiles(entry, column, row, end - column, endRow - row);
            column = end;
        }
    }
}

void Textures::uploadBand(Entry& entry) {
    const int columns = (entry.width + tile - 1) / tile, rows = (entry.height + tile - 1) / tile;
    std::size_t bytes = 0;
    for (int row = 0; row < rows && entry.pending && bytes < bandBytes; ++row) {
        for (int column = 0; column < columns && bytes < bandBytes;) {
            if (entry.tilesUp[std::size_t{1} * row * columns + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns && !entry.tilesUp[std::size_t{1} * row * columns + end] && bytes < bandBytes) {
                bytes += std::size_t{4} * tile * tile;
                ++end;
            }
            uploadTiles(entry, column, row, end - column, 1);
            column = end;
            if (!entry.pending) break;
        }
    }
}

void Textures::uploadTiles(Entry& entry, int column, int row, int columns, int rows) {
    const Bitmap& bitmap = *entry.pending;
    const int across = (bitmap.width + tile - 1) / tile;
    const int left = column * tile, top = row * tile;
    const SDL_Rect texels{left, top, std::min((column + columns) * tile, bitmap.width) - left,
                          std::min((row + rows) * tile, bitmap.height) - top};
    SDL_UpdateTexture(entry.texture.get(), &texels, bitmap.pixels.data() + std::size_t{1} * top * bitmap.width + left,
                      bitmap.width * 4);
    for (int each = row; each < row + rows; ++each) {
        for (int other = column; other < column + columns; ++other) {
            entry.tilesUp[std::size_t{1} * each * across + other] = true;
        }
    }
    entry.tilesLeft -= columns * rows;
    if (entry.tilesLeft == 0) {
        // Handing a large block of pixels back to the system holds up every thread that shares the memory.
        decoders_.run([pixels = std::move(*entry.pending)] {});
        entry.pending.reset();
        entry.tilesUp = {};
    }
}

std::optional<std::uint32_t> Textures::countWithin(const Paint& paint, const Bounds& area,
                                                   std::uint32_t (PictureCells::*count)(const Bounds&) const) {
    const PictureCells* cells = cellsOf(paint);
    if (!cells) return std::nullopt;
    return (cells->*count)(area);
}

bool Textures::isOpaque(const Paint& paint, const Bounds& area) {
    return countWithin(paint, area, &PictureCells::seeThroughWithin) == 0;
}

const PictureCells* Textures::cellsOf(const Paint& paint) {
    const Entry& entry = loaded(paint);
    if (!entry.texture || entry.width == 0 || entry.height == 0) return nullptr;
    return &entry.cells;
}

bool Textures::isClear(const Paint& paint, const Bounds& area) {
    return countWithin(paint, area, &PictureCells::shownWithin) == 0;
}

std::optional<Bounds> Textures::shownPartOf(const Paint& paint, const Bounds& area) {
    const PictureCells* cells = cellsOf(paint);
    if (!cells) return std::nullopt;
    return cells->shownPartOf(area);
}

void Textures::uploadAhead() {
    // What is not all up goes up a band of one picture a frame, as a large picture's upload takes a good part of one;
    // what was decoded ahead and not yet drawn becomes a texture first, in a frame that has made none of its own: in
    // the first frame of a screen, a large one took as long again as all of the screen's own.
    const auto isDecoded = [](const Entry& entry) { return entry.decoding.valid() && isReady(entry.decoding); };
    const bool hasMadeOwn = std::exchange(hasMadeOwn_, false);
    auto next = std::ranges::find_if(entries_, [](const auto& each) { return each.second.pending.has_value(); });
    if (next == entries_.end() && !hasMadeOwn) {
        next = std::ranges::find_if(entries_, [&](const auto& each) { return isDecoded(each.second); });
        if (next != entries_.end()) {
            take(paintOf(next->first), next->second, next->second.decoding.get());
        }
    }
    if (next == entries_.end() || !next->second.pending) return;
    // A texture that this frame has drawn takes new texels only once the driver has drawn the frame: its band waits
    // for the next one.
    if (next->second.lastFrame == frame_) {
        isBandDue_ = true;
    } else {
        uploadBand(next->second);
    }
}

std::tuple<bool, bool, std::uint64_t> Textures::rankOf(const std::pair<const Key, Entry>& each) const {
    const auto& [key, entry] = each;
    return {entry.lastFrame == frame_, std::get<const Picture*>(key)->isPinned || entry.isAhead, entry.lastFrame};
}

std::size_t Textures::bytesAhead() const {
    std::size_t bytes = 0;
    for (const auto& [key, entry] : entries_) {
        if (!entry.isAhead || !entry.decoding.valid()) continue;
        const Size size = std::get<const Picture*>(key)->size;
        bytes += static_cast<std::size_t>(4 * size.width * size.height);
    }
    return bytes;
}

void Textures::endFrame() {
    uploadAhead();
    // Pixels asked for ahead take the room of the textures that nothing keeps as soon as they are asked for: held as
    // well until they became textures, a hub's took the memory's peak some 20 MB over the budget.
    const std::size_t ahead = bytesAhead();
    while (bytes_ + ahead > budget && !entries_.empty()) {
        // Pinned pictures, and those decoded ahead that are still to be drawn, go last, but they too keep to the
        // budget; they make no room for what is asked for ahead.
        auto stalest = std::ranges::min_element(entries_, {}, [&](const auto& each) { return rankOf(each); });
        const std::size_t room = std::get<1>(rankOf(*stalest)) ? budget : budget - std::min(budget, ahead);
        if (bytes_ <= room || stalest->second.lastFrame == frame_) break;
        // Of those last drawn in the same frame, the one that makes up the excess most nearly goes first, so that the
        // textures keep close to their budget instead of what the going of a large one leaves.
        const std::size_t excess = bytes_ - room;
        const auto fitsBetter = [&](const Entry& each, const Entry& best) {
            const bool eachCovers = each.bytes >= excess, bestCovers = best.bytes >= excess;
            if (eachCovers != bestCovers) return eachCovers;
            return eachCovers ? each.bytes < best.bytes : each.bytes > best.bytes;
        };
        const auto rank = rankOf(*stalest);
        for (auto each = entries_.begin(); each != entries_.end(); ++each) {
            if (rankOf(*each) == rank && fitsBetter(each->second, stalest->second)) stalest = each;
        }
        bytes_ -= stalest->second.bytes;
        droppedSinceTrim_ += stalest->second.bytes;
        entries_.erase(stalest);
    }
    // What a dropped texture and its picture's pixels held lies free among the heap's blocks in use, and the heap grew
    // by some 10 MB over a thousand screens: it goes back to the system now and then, on a decoding thread.
    if (droppedSinceTrim_ >= trimAfter && !(trimming_.valid() && !isReady(trimming_))) {
        trimming_ = decoders_.run(returnFreePages);
        droppedSinceTrim_ = 0;
    }
    ++frame_;
}

void Textures::clear() {
    entries_.clear();
    bytes_ = 0;
}

}  // namespace tavorin

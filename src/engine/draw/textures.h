#pragma once

#include <future>
#include <map>
#include <span>
#include <tuple>

#include "engine/draw/bitmap.h"
#include "engine/draw/decoders.h"
#include "engine/draw/pictureCells.h"
#include "engine/draw/pictureMemory.h"
#include "engine/draw/sdl.h"

namespace tavorin {

/// The textures of the pictures being drawn. Beyond a budget, those that went longest unshown are dropped.
class Textures {
public:
    explicit Textures(SDL_Renderer* renderer);

    /// Starts decoding the picture on another thread, unless its texture is at hand. Asked for all of a frame's
    /// pictures before any is needed, it decodes them side by side.
    void prepare(const Paint& paint);
    /// Starts decoding a picture that a screen the player is likely to open next shows. Until it is drawn, its
    /// texture is kept as a pinned picture's is: it would otherwise be the first to go, never drawn.
    void prepareAhead(const Paint& paint);
    /// Its texture, with at least the texels up that `quads` sample where they are drawn, within the renderer's clip:
    /// of a large picture that is not all up yet, only those go up now, and the rest a band a frame. Nothing for a
    /// picture that does not decode.
    SDL_Texture* get(const Paint& paint, std::span<const Vertex> quads);
    /// Whether the picture's texture is at hand and, within `area` of it (0 to 1 across and down), has no pixel that
    /// lets anything beneath show through.
    bool isOpaque(const Paint& paint, const Bounds& area);
    /// Where the picture lets something through and where it shows anything; nothing when its texture is not at hand.
    /// They last to the end of the frame: no texture that the frame has asked about is dropped or taken over before.
    const PictureCells* cellsOf(const Paint& paint);
    /// Whether the picture's texture is at hand and, within `area` of it, has only pixels that are wholly clear, none
    /// of whose channels a tint or a blend could bring out.
    bool isClear(const Paint& paint, const Bounds& area);
    /// The smallest part of `area` of the picture outside which it is wholly clear, as `isClear` takes it; nothing
    /// when its texture is not at hand.
    std::optional<Bounds> shownPartOf(const Paint& paint, const Bounds& area);
    void endFrame();
    void clear();

private:
    /// Pixels as they come from a decoding thread, their opacity counted there too, and for a frame's own picture
    /// the memory of its texture.
    struct Decoded {
        Bitmap bitmap;
        PictureCells cells;
        TextureMemory memory;
    };
    struct Entry {
        sdl::Texture texture;
        std::future<std::optional<Decoded>> decoding;
        /// The pixels of a texture that is not all up yet, kept until it is, and which of its tiles are up, row by
        /// row.
        std::optional<Bitmap> pending;
        std::vector<bool> tilesUp;
        int tilesLeft = 0;
        int revision = -1;
        PictureCells cells;
        int width = 0, height = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        /// Asked for ahead, and not drawn since.
        bool isAhead = false;
        /// Its texture was made before its pixels were decoded, and holds none yet.
        bool isBlank = false;
    };
    using Key = std::tuple<const Picture*, Filter, std::uint8_t>;

    /// Has the picture decoded unless its texture is at hand, before what was asked for ahead unless it is too.
    void startDecoding(const Paint& paint, bool isAhead);
    Entry& entryOf(const Paint& paint) { return entries_[{paint.picture, paint.filter, paint.blurRadius}]; }
    /// Its entry, the texture made or brought up to date if it can be.
    Entry& loaded(const Paint& paint);
    void load(const Paint& paint, Entry& entry);
    static Paint paintOf(const Key& key) {
        const auto& [picture, filter, blurRadius] = key;
        return {.picture = picture, .filter = filter, .blurRadius = blurRadius};
    }
    /// Makes the texture of the frame's own picture once it is decoded, all of it up.
    void takeWhole(const Paint& paint, Entry& entry);
    /// Until the pixels of that picture are decoded, makes the textures of the frame's other pictures as theirs are,
    /// and the textures of those still decoding, its own first.
    void makeOthersWhileDecoding(const Key& key, Entry& awaited);
    /// Before its pixels are decoded, the texture that they will go into; whether one was made.
    bool makeBlank(const Key& key, Entry& entry);
    /// Makes the texture of decoded pixels, none of them up yet.
    void take(const Paint& paint, Entry& entry, std::optional<Decoded> decoded);
    /// A texture for the entry's new pixels, made in `memory` where it is given and the driver takes it.
    sdl::Texture textureFor(const Entry& entry, int width, int height, TextureMemory* memory = nullptr);
    void setSize(Entry& entry, int width, int height, PictureCells cells);
    /// Whether the frame shows it, whether it is pinned or decoded ahead and not yet drawn, and when it was last
    /// shown: beyond the budget, the least goes first.
    std::tuple<bool, bool, std::uint64_t> rankOf(const std::pair<const Key, Entry>& each) const;
    /// Of a texture that is not all up, the texels that the quads sample within the renderer's clip, widened for
    /// smooth scaling; empty where they sample none.
    SDL_Rect sampledBy(const Entry& entry, std::span<const Vertex> quads) const;
    /// Uploads the tiles under `texels` that are not up yet.
    void uploadWithin(Entry& entry, const SDL_Rect& texels);
    /// Uploads a band of what is not up yet, or has it go up at the start of the next frame.
    void uploadAhead();
    /// Of the pictures asked for ahead that are still being decoded or wait to be made textures, the bytes that they
    /// will take.
    std::size_t bytesAhead() const;
    /// Uploads the next band of tiles that are not up yet, from the top.
    void uploadBand(Entry& entry);
    void uploadTiles(Entry& entry, int column, int row, int columns, int rows);
    static std::optional<Decoded> decodeAndCount(const std::filesystem::path& file, const std::optional<Bounds>& cut,
                                                 const Paint& paint, bool isForFrame);
    /// What the picture's cells count under `area`; nothing when its texture is not at hand.
    std::optional<std::uint32_t> countWithin(const Paint& paint, const Bounds& area,
                                             std::uint32_t (PictureCells::*count)(const Bounds&) const);

    SDL_Renderer* renderer_;
    std::map<Key, Entry> entries_;
    std::size_t droppedSinceTrim_ = 0;
    std::future<void> trimming_;
    /// After the entries, so that its threads stop before the entries that wait on them go.
    Decoders decoders_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    /// A band of a texture that the last frame drew, to go up before the next draws anything.
    bool isBandDue_ = false;
    /// The frame has made textures of its own pictures.
    bool hasMadeOwn_ = false;
};

}  // namespace tavorin

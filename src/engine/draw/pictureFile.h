#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/draw/canvas.h"

namespace tavorin {

/// A PNG or a JPEG decoded row by row straight into place, premultiplied as it goes. Through the media library, a
/// picture's pixels passed through a buffer of their own, then were converted and premultiplied in passes of their
/// own: that took half as long again as decoding them.
class PictureFile {
public:
    /// Reads the header. Nothing for a file of another kind, a damaged header or a size beyond any picture's; a JPEG
    /// in printing inks is left to the media library too.
    static std::unique_ptr<PictureFile> open(const std::filesystem::path& file);
    virtual ~PictureFile() = default;
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// It holds no opacity, so lets nothing through anywhere.
    bool isOpaque() const { return isOpaque_; }

    /// Decodes the rows from the top up to `end`: of row y, the `count` pixels from column `left`, which must lie
    /// within the picture, go to `rowAt(y)`, unless that is null. False when the file proves damaged.
    virtual bool read(const std::function<Tint*(int)>& rowAt, int left, int count, int end) = 0;

protected:
    PictureFile() = default;

    int width_ = 0;
    int height_ = 0;
    bool isOpaque_ = false;
};

/// Non-opaque pixels scaled by their opacity, as the renderer blends them: `count` of them from `rgba` to `into`.
void premultiply(const std::uint8_t* rgba, Tint* into, int count);

}  // namespace tavorin

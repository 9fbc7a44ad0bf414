#pragma once

#include "baker/bitmap.h"

namespace tavorin::art {

/// Gathers the frames of a sprite sheet: trims them, stores equal pictures once, and packs them two pixels apart.
class SpriteSheet {
public:
    struct Packed {
        Bitmap image;
        /// {sheet: {frames, sheetContentWidth, sheetContentHeight}, frameIndex}, with the frames in the order of their
        /// names.
        Json descriptor;
    };

    void add(const std::string& name, const Bitmap& frame);
    Packed pack() const;

private:
    struct Frame {
        std::size_t picture = 0;
        /// Where the picture lay in the untrimmed frame, and that frame's size.
        Area source;
    };

    std::vector<Area> arrange() const;

    std::map<std::string, Frame> frames_;
    std::vector<Bitmap> pictures_;
};

}  // namespace tavorin::art

#pragma once

#include <map>

#include "engine/core/module.h"
#include "engine/display/image.h"

namespace tavorin {

/// The named frames of one packed picture.
struct Sheet {
    /// Nothing when it has no frame of that name.
    const Frame* find(std::string_view name) const;

    std::map<std::string, Frame, std::less<>> frames;
};

/// How a sheet's frames are drawn: from its whole picture, as an animation runs through them all, or each from a
/// picture of its own cut from it, for a sheet of parts of which a screen shows a few.
enum class SheetFrames { packed, cut };

/// Loads each sheet once.
class Sheets : public Module<Sheets> {
public:
    /// `path` has no extension: the picture is path.png and its descriptor path.json. A broken sheet is logged, and
    /// empty.
    const Sheet& get(std::string_view path, SheetFrames frames = SheetFrames::packed);

private:
    std::map<std::pair<std::string, SheetFrames>, Sheet, std::less<>> sheets_;
};

inline Sheets& sheets() {
    return Sheets::instance();
}

}  // namespace tavorin

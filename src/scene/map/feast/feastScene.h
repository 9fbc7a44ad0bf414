#pragma once

#include <fmt/format.h>

#include "engine/display/image.h"
#include "gamelib/gColor.h"
#include "scene/map/feast/feastViewModel.h"

namespace tavorin::feast {

/// What every screen of the feasts reaches: the scene's one view-model, the scene's view, in which the screens and
/// dialogs lie, and the redraw of the hall's own-feast parts.
struct FeastScene {
    FeastViewModel& model;
    Group& view;
    Action refOpenFeast;
};

inline std::string picturePath(std::string_view name) {
    return fmt::format("assets/image/scene/feast/{}", name);
}

inline Ref<Image> newPicture(std::string_view name) {
    return newImage(picturePath(name));
}

/// "+12" in green, or "-30" in red; a red 0 where `zeroIsRed`.
struct SignedScore {
    std::string text;
    Color color;
};
SignedScore signedScore(Amount score, bool zeroIsRed = false);

}  // namespace tavorin::feast

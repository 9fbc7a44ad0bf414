#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "engine/display/group.h"
#include "engine/display/image.h"

namespace tavorin::gUI {

inline constexpr std::string_view spinnerPicture = "assets/image/other/loading.png";

/// A picture that turns for as long as it exists.
Ref<Image> createLoading(std::string_view picture = spinnerPicture);

struct LoadingOverlayOptions {
    std::string_view picture = spinnerPicture;
    /// With one, the box fades in only after it, so that a short wait shows nothing.
    Milliseconds delay = 0ms;
};

/// A spinner in a dark box at the screen's centre, over a layer that blocks every touch at once.
Ref<Group> createLoadingOverlay(const LoadingOverlayOptions& options);

}  // namespace tavorin::gUI

#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

struct GuidePagesOptions {
    /// The series is the pictures `start` + 1 to `start` + `page` of "assets/image/guide".
    int start = 0;
    int page = 0;
    /// The dark layer beneath. It is removed after the last picture.
    Ref<Node> guideMask;
    Ref<Group> group;
    /// Once the layer has gone.
    Action onComplete;
};

/// Explains a feature in pictures, each of which a tap takes away:
/// `createGuide({.start = 4, .page = 3, .guideMask = add(ui::newMaskLayer(0.5)), .group = this})`.
void createGuide(const GuidePagesOptions& options);

}  // namespace tavorin::gUI

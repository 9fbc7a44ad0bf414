#pragma once

#include "engine/display/image.h"

namespace tavorin::gUI {

/// The seal "已領取", hidden until its award is claimed. It usually waits in the claim button's place.
class ClaimStamp : public Image {
public:
    explicit ClaimStamp(bool isClaimed);

    /// Stamps it in.
    void stamp(Action onLanded = {});
    /// The same with the screen blocked meanwhile, and above everything, so that no list clips it on its way down.
    void stampOverScreen(Action onLanded = {});
};

Ref<ClaimStamp> newClaimStamp(bool isClaimed = false, double scale = 1);

}  // namespace tavorin::gUI

#pragma once

#include <optional>

#include "data/awardTuple.h"
#include "engine/core/time.h"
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

    struct AwardsOptions {
        /// Where the awards rise from, in content coordinates; just above the stamp when unset.
        std::optional<Point> from;
        /// How long the screen stays blocked once the stamp has landed.
        Milliseconds hold = 0ms;
        /// Runs as the stamp lands, before the first award rises: the moment to put out the awards' lights.
        Action onLanded;
        /// Runs when the screen is free again.
        Action done;
    };
    /// A claim's whole show: stamped over the blocked screen, then the awards rise above the screen that holds it.
    void stampWithAwards(const Awards& awards, AwardsOptions options);

private:
    Point riseStart(const Awards& awards) const;
    void stampUnderCover(Milliseconds hold, Action onLanded, Action onFreed);
};

Ref<ClaimStamp> newClaimStamp(bool isClaimed = false, double scale = 1);

}  // namespace tavorin::gUI

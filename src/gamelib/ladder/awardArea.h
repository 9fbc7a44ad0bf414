#pragma once

#include "data/awardTuple.h"
#include "engine/widgets/scrollView.h"

namespace tavorin::ladder {

/// What a fight has paid, for a result card: lines that the caller adds, and then icons. As wide as the screen.
class AwardArea : public ScrollView {
public:
    AwardArea();

    /// Four to a row, the middle of the first at `y`.
    void addIcons(const Awards& awards, double y);
    /// Takes the height of what was added, up to a limit beyond which it scrolls. A tap beside the icons runs `onTap`.
    void fit(double maxHeight, Action onTap);
};

}  // namespace tavorin::ladder

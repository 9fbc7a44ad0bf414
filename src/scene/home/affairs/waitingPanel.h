#pragma once

#include "engine/display/group.h"
#include "scene/home/affairs/affairsViewModel.h"

namespace tavorin::affairs {

/// Covers the question while no affair is in hand: counts down to the next one, and offers the prop that brings it now.
class WaitingPanel final : public Group {
public:
    /// `onAffair` runs whenever affairs have come in, which for a prop may be after the panel has gone.
    WaitingPanel(Ref<AffairsViewModel> model, Action onAffair);

private:
    void addPropPlate();
    void offerProp();
    void use(int count);

    Ref<AffairsViewModel> model_;
    Action onAffair_;
};

}  // namespace tavorin::affairs

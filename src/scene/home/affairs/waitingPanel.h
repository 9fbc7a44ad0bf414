#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "scene/home/affairs/affairsViewModel.h"

namespace tavorin::affairs {

/// Covers the question while no affair is in hand: counts down to the next one, and offers the prop that brings it now.
class WaitingPanel final : public Group {
public:
    /// Once there is an affair again it removes itself and runs `onAffair`.
    WaitingPanel(Ref<AffairsViewModel> model, Action onAffair);

private:
    void addPropPlate();
    void offerProp();
    void use(int count);
    void tick();
    void finish();

    Ref<AffairsViewModel> model_;
    Action onAffair_;
    Ref<Text> countdown_;
};

}  // namespace tavorin::affairs

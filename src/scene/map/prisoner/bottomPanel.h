#pragma once

#include "engine/display/group.h"
#include "scene/map/prisoner/prisonerViewModel.h"

namespace tavorin::prison {

/// The prestige and, around the prisoner, his name and the place to tap; the guard's advice once all are done.
class BottomPanel : public Group {
public:
    BottomPanel(Ref<PrisonerViewModel> model, Action onEducate);

    void refresh();
    /// Until three seconds after the next refresh.
    void hideNamePlate();

private:
    void addPrestige();
    void addPrisonerControls(const Prisoner& prisoner);
    void addAdvice();

    Ref<PrisonerViewModel> model_;
    Action onEducate_;
    Ref<Group> namePlate_;
    bool isNamePlateHeld_ = false;
    std::size_t advice_ = 0;
};

}  // namespace tavorin::prison

#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/prisoner/prisonerViewModel.h"

namespace tavorin::prison {

/// The guards bring in the next prisoner.
class ArrivalPopup : public gUI::Popup {
public:
    explicit ArrivalPopup(const Prisoner& prisoner);
};

}  // namespace tavorin::prison

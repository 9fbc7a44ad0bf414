#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/prisoner/prisonerViewModel.h"

namespace tavorin::prison {

/// What a prisoner's education costs and may bring.
class PrisonerInfo : public gUI::Popup {
public:
    explicit PrisonerInfo(const Prisoner& prisoner);
};

}  // namespace tavorin::prison

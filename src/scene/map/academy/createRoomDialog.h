#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/academy/academyViewModel.h"

namespace tavorin::academy {

/// Offers to open a room for a token. It is gone when `onCreated` runs.
class CreateRoomDialog : public gUI::Popup {
public:
    CreateRoomDialog(AcademyViewModel& model, Action onCreated);

private:
    void create();

    AcademyViewModel& model_;
    Action onCreated_;
};

}  // namespace tavorin::academy

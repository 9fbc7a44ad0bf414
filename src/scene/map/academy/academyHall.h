#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyViewModel.h"

namespace tavorin::academy {

/// The open rooms as they stood at the entry, and the ways to open one, to find one and to research.
class AcademyHall : public Group {
public:
    explicit AcademyHall(AcademyViewModel& model);

private:
    void addTop();
    void addEmptyHint();
    void addBottom();
    void addCoolDown();
    void refreshBtn();

    void enterRoom(Amount teamID);
    /// Of the room that the view-model has on show.
    void showRoom(Amount teamID, bool isJustCreated = false);
    void settle();

    AcademyViewModel& model_;
    Ref<Group> research_;
};

}  // namespace tavorin::academy

#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/map/college/collegeViewModel.h"

namespace tavorin::college {

/// Sends a servant to an empty seat. It is gone when `onSeated` runs.
class StudentPicker : public gUI::Popup {
public:
    StudentPicker(CollegeViewModel& model, int seatID, Action onSeated);

private:
    void send(int servantID);

    CollegeViewModel& model_;
    int seatID_;
    Action onSeated_;
};

}  // namespace tavorin::college

#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

/// What has happened in a room, along the bottom of the screen.
Ref<Group> createNoticeList(const std::vector<StudyNotice>& notices);

}  // namespace tavorin::academy

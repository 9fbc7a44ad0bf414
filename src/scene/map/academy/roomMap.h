#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

/// The number of tiles that hold that many rooms: six stand on the first, two on each further one.
int getMapNum(int count);

/// The hall's scrolling garden, with a table for each room. It fills the screen from its top-left corner.
Ref<Group> createRoomMap(const std::vector<RoomEntry>& rooms, const Callback<void(Amount teamID)>& enterRoom);

}  // namespace tavorin::academy

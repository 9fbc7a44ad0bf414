#pragma once

#include "engine/display/group.h"
#include "scene/map/rank/rankViewModel.h"

namespace tavorin::rank {

/// Over the whole screen, the worshipped player speaks a line and gives the award. Taps lead through it and close it.
Ref<Group> showWorshipResult(const Worship& worship);

}  // namespace tavorin::rank

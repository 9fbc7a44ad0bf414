#pragma once

#include "engine/display/group.h"
#include "scene/map/rootDemon/rootDemonViewModel.h"

namespace tavorin::rootDemon {

/// The day's kill and opening records, in the order received.
Ref<Group> createKillRecordView(const Ref<RootDemonViewModel>& model);

}  // namespace tavorin::rootDemon

#pragma once

#include "engine/display/group.h"
#include "scene/map/prisoner/prisonerViewModel.h"

namespace tavorin::prison {

/// The count and the heads of the prisoners, in screen coordinates, with a few empty slots for those to come.
Ref<Group> newPrisonerStrip(const PrisonerViewModel& model, const Callback<void(const Prisoner&)>& onTap);

}  // namespace tavorin::prison

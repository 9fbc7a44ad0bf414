#pragma once

#include "engine/display/group.h"
#include "scene/home/wife/wifeViewModel.h"

namespace tavorin::wives {

/// Lists what a one-key summons brought each wife, over all else in `screen`. Closing it books the experience.
void showOneKeySummonResult(Group& screen, const Ref<WifeViewModel>& model);

}  // namespace tavorin::wives

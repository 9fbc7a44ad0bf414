#pragma once

#include "engine/display/group.h"
#include "scene/home/wife/wifeViewModel.h"

namespace tavorin::wives {

/// Announces a newborn over all else in `screen`, and offers to go and see it.
void showBirthNotice(Group& screen, const Birth& birth);

}  // namespace tavorin::wives

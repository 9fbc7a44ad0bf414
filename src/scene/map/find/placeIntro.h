#pragma once

#include "engine/display/group.h"

namespace tavorin::visits {

/// The picture of a place's name, for a title plate.
std::string placeTitle(int place);

/// Opens, in `parent`, the list of those who may be met at a place.
void showPlaceIntro(Group& parent, int place);

}  // namespace tavorin::visits

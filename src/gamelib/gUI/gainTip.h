#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// A picture of lettering followed by "+" and the gain in a family of digit pictures, centred on its origin.
Ref<Group> createGainTip(std::string_view labelPath, double gain, int imgType = 25);

}  // namespace tavorin::gUI

#pragma once

#include "engine/display/group.h"

namespace tavorin::gUI {

/// A group for a `TabBar` whose caption is a picture, with another for when the tab is selected.
Ref<Group> newPictureTab(std::string_view normalPath, std::string_view selectedPath);

}  // namespace tavorin::gUI

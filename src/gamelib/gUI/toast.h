#pragma once

#include "engine/core/time.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

/// A short message in the middle of the screen. Toasts do not queue: a newer one lies over the older.
Ref<Group> toast(std::string_view text, Milliseconds time = 1000ms);

}  // namespace tavorin::gUI

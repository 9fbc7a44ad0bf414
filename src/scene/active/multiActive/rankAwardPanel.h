#pragma once

#include "scene/active/multiActive/multiActiveNav.h"

namespace tavorin::multiActive {

/// The personal and alliance rank awards of the event, the own rank, the phase countdowns and the claims, from the
/// `myInfo` that the caller has just fetched.
Ref<Group> showRankAwardPanel(const MultiNav& nav);

}  // namespace tavorin::multiActive

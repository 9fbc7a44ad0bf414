#pragma once

#include "engine/display/group.h"

namespace tavorin::feast {

/// Five guests walking up the street to the door, each starting again from the bottom edge when it arrives.
void startWalkers(Group& walkers);
/// The four greeters at the entrance, whose welcomes come and go.
void addGreeters(Group& greeters);

}  // namespace tavorin::feast

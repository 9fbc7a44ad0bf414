#pragma once

namespace tavorin {

/// Tells the player that this client is too old, and leads to the new one.
void showForcedUpdate();

}  // namespace tavorin

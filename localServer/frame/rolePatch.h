#pragma once

#include "frame/feature.h"

/// How a test's changes reach a role, also one that does not exist yet.
namespace tavorin::server {

/// The member "area" goes to the area and all others to the role.
void applyRolePatch(Call& call, Json patch);

void keepForNextRole(Json& shared, Json patch);
void applyWaitingPatches(Call& call);

}  // namespace tavorin::server

#pragma once

#include "engine/display/group.h"
#include "scene/map/alliance/allianceRecords.h"

namespace tavorin::alliance {

/// Who has claimed a tier of the alliance recharge.
Ref<Group> newClaimRecord(const ClaimRecord& record);

}  // namespace tavorin::alliance

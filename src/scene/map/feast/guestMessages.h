#pragma once

#include "scene/map/feast/feastViewModel.h"

namespace tavorin::feast {

/// What each guest of the feast on show brought, in a list 740 × 240 anchored at its top.
Ref<Node> createGuestMessages(const FeastViewModel& model);
/// "前來赴宴，獻上100元寶禮金，宴會分數+10", by the guest's join type.
std::string guestMessage(const FeastViewModel& model, int joinType);

}  // namespace tavorin::feast

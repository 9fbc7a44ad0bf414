#pragma once

#include "engine/display/group.h"
#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// "恭喜大人成功加入聯盟" with the alliance's name; a tap on the dim layer closes it.
Ref<Group> newJoinedPopup(const std::string& allianceName);

/// A level reached, an alliance founded, or the leadership handed over or received; `onComplete` runs as it closes.
Ref<Group> newCelebrationPopup(Celebration type, Action onComplete);

}  // namespace tavorin::alliance

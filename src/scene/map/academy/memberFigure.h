#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyRecords.h"

namespace tavorin::academy {

/// What shows of a player above a desk. Its origin lies on the desk's top.
Ref<Group> createUpperBody(const playerFigure::Look& look);

/// That, with the member's name and gathered experience, and with the rob control when there is an `onRob`.
Ref<Group> createMemberFigure(const StudyMember& member, const Action& onRob = {});

/// An open book whose pages turn.
Ref<Group> createOpenBook();

}  // namespace tavorin::academy

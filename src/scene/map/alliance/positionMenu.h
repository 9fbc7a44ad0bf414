#pragma once

#include "scene/map/alliance/allianceStage.h"

namespace tavorin::alliance {

/// What became of a member: a new position, or nothing once expelled.
using MemberChange = Callback<void(Amount userID, std::optional<AlliancePosition> position)>;

/// The menu that appoints a member to a position or expels them. It counts the positions in its own copy of the
/// list, and tells `listener` of each change, after which the page changes its own row.
Ref<Group> createPositionMenu(AllianceStage& stage, Amount userID, std::vector<PersonRow> memberList,
                              MemberChange listener);

}  // namespace tavorin::alliance

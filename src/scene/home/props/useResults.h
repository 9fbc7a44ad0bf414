#pragma once

#include "data/awardTuple.h"
#include "engine/display/group.h"

/// The two pages that show what the `used` props have brought. A tap closes either.
namespace tavorin::bag {

Ref<Group> newAwardBox(const AwardTuple& used, const Awards& awards);
/// A card for each servant and wife who has gained something.
Ref<Group> newHouseholdBoard(const AwardTuple& used, const Awards& awards);

}  // namespace tavorin::bag

#pragma once

#include "engine/display/group.h"
#include "scene/active/atlistRank/atlistRankTables.h"

namespace tavorin::atlistRank {

/// One tier of a sprint's awards: its places and, four to a row, what it pays; an alliance's tier pays its leader and
/// its members apart. Its origin is the middle of its top edge.
class SprintTierCard final : public Group {
public:
    SprintTierCard(int type, int tier, const SprintTier& row, double width);

    double height() const { return height_; }

private:
    /// Gives the height of the section.
    double addSection(const Awards& awards, double top);

    double height_ = 0;
};

Ref<SprintTierCard> createSprintTierCard(int type, int tier, const SprintTier& row, double width);

}  // namespace tavorin::atlistRank

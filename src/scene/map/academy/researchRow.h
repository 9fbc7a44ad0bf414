#pragma once

#include "engine/display/group.h"
#include "scene/map/academy/academyViewModel.h"

namespace tavorin::academy {

/// One research level, around its origin: researched, next or locked.
class ResearchRow : public Group {
public:
    static constexpr Size rowSize{574, 177};
    static constexpr Point costPlace{-50, 52};

    ResearchRow(const BookInfo& level, const AcademyData& state, const Callback<void(ResearchRow&)>& onUpgrade);

    const BookInfo level;
    /// Shown once the level is researched.
    Ref<Node> mark;
    /// Only the next level has one.
    Ref<Node> button;

private:
    void addArt();
    void addCost(bool isAffordable);
};

}  // namespace tavorin::academy

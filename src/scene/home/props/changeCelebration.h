#pragma once

#include "engine/display/group.h"
#include "gamelib/figures/playerFigure.h"
#include "model/propModel.h"

namespace tavorin::bag {

/// The player turns from the look `before` into that of a costume or special head, while a scroll names it.
class ChangeCelebration final : public Group {
public:
    ChangeCelebration(const PropModel& prop, const playerFigure::Look& before);

private:
    void addOldMark(const playerFigure::Look& before);
    void addFigures(const playerFigure::Look& before);
    void addScroll();
    void write(Group& sheet);
    bool isCostume() const { return prop_.status == PropStatus::costume; }

    PropModel prop_;
};

}  // namespace tavorin::bag

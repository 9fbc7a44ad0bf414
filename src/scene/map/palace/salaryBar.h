#pragma once

#include "engine/display/group.h"
#include "gamelib/gUI/claimStamp.h"
#include "scene/map/palace/palaceViewModel.h"

namespace tavorin::palace {

/// The player's rank and daily salary, with the button that claims it. Its origin is its middle.
class SalaryBar : public Group {
public:
    explicit SalaryBar(Ref<PalaceViewModel> model);

private:
    void addTexts();
    void claim();
    void raiseSalary();

    Ref<PalaceViewModel> model_;
    Ref<Node> button_;
    Ref<gUI::ClaimStamp> stamp_;
};

}  // namespace tavorin::palace

#pragma once

#include "engine/display/group.h"
#include "gamelib/gUI/maskedBar.h"
#include "scene/home/mission/missionViewModel.h"

namespace tavorin::missions {

/// Drives the layout's bar of activity points with its boxes. It holds what they put over the screen, so it goes on
/// top.
class ActivityBar final : public Group {
public:
    ActivityBar(Ref<MissionViewModel> model, Ref<Group> gBackBg);

    /// Moves the bar to the present points, with the screen blocked meanwhile.
    void advance();

private:
    void prepareBox(Group& box, const ActivityBoxRow& row);
    void tapBox(const ActivityBoxRow& row);
    double percent() const;
    void redraw();

    Ref<MissionViewModel> model_;
    Ref<Group> gBackBg_;
    gUI::MaskedBar bar_;
};

}  // namespace tavorin::missions

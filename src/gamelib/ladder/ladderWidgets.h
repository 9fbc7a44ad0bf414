#pragma once

#include "engine/display/group.h"
#include "gamelib/ladder/ladderViewModel.h"

namespace tavorin::ladder {

/// The action of a button that fights. After the click it runs only on the day of the last reply; later, a dialog says
/// that the ladder has started again and leads out of the screen.
Action onSameDay(const LadderViewModel& model, Action action);

/// The action of the rank button. The dialog opens in the scene.
Action rankAction(Group& scene, const Ref<LadderViewModel>& model, const std::string& titlePath);

struct PreviewOptions {
    int slots;
    double pitch;
    double scale;
    bool showsAmounts = true;
};

/// A row of slots for what may be won, the first on the origin. A filled one glows.
Ref<Group> createAwardPreview(const Awards& awards, const PreviewOptions& options);

}  // namespace tavorin::ladder

#pragma once

#include "data/awardTuple.h"
#include "scene/active/multiActive/multiActiveNav.h"

namespace tavorin::multiActive {

struct PropPanelOptions {
    /// 1 the shop, 2 the storage.
    int openIndex = 1;
    /// 1: choosing a prop opens the boss screen with it; anything else hands it to `listener`.
    int isChange = 1;
    Callback<void(int propID)> listener;
};

/// The event's props: bought in the shop tab, chosen for the boss in the storage tab.
Ref<Group> showPropPanel(const MultiNav& nav, PropPanelOptions options);

/// Throws a bought prop from (x, y) down into the bag, in the root's top effect group.
Ref<Group> flyPropToBag(const MultiNav& nav, const AwardTuple& format, Point from);

}  // namespace tavorin::multiActive

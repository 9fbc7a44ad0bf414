#include "gamelib/activities/activityModels.h"

#include <algorithm>

namespace tavorin {

bool MultiActivity::getIsOpen(int activeID) const {
    const ActiveWindow* window = activeTime::findWindow(ActiveFamily::multiActive, activeID);
    return window && window->isOffered();
}

std::vector<ActiveWindow> MultiActivity::getAllOpenActive() const {
    // The table holds the events in no fixed order; the strip shows them by ascending id.
    std::vector<ActiveWindow> open = activeTime::getOpenActive(ActiveFamily::multiActive);
    std::ranges::stable_sort(open, {}, &ActiveWindow::smallType);
    return open;
}

}  // namespace tavorin

#include "gamelib/activities/activityModels.h"

namespace tavorin {

bool MultiActivity::getIsOpen(int activeID) const {
    const ActiveWindow* window = activeTime::findWindow(ActiveFamily::multiActive, activeID);
    return window && window->isOffered();
}

std::vector<ActiveWindow> MultiActivity::getAllOpenActive() const {
    return activeTime::getOpenActive(ActiveFamily::multiActive);
}

}  // namespace tavorin

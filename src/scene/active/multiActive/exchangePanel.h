#pragma once

#include "scene/active/multiActive/multiActiveNav.h"

namespace tavorin::multiActive {

/// Spends the event's points on its limited offers, three cells to a row.
Ref<Group> showExchangePanel(const MultiNav& nav);

}  // namespace tavorin::multiActive

#pragma once

#include "data/clientTables.h"
#include "engine/display/group.h"

namespace tavorin::gUI {

/// Where most screens keep their rules button.
inline constexpr Point ruleButtonPlace{110, 95};

/// The button "btnRule", which opens the page: `add(createRuleBtn(RulesPage::visits), ruleButtonPlace)`.
Ref<Group> createRuleBtn(RulesPage page);

/// Shows a feature's rules on top of the display.
Ref<Group> systemRules(RulesPage page);

}  // namespace tavorin::gUI

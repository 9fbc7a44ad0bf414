#pragma once

#include "data/tables/activeTime.h"
#include "engine/widgets/scrollView.h"
#include "scene/active/rechargeAwardViewModel.h"

namespace tavorin::active {

/// What the tabs of the recharge rewards see of their screen.
struct RechargeTab {
    RechargeAwardViewModel& model;
    /// The tab's content, emptied when another tab is chosen; its origin is the screen's.
    Group& content;
    /// Redraws the three red dots.
    Action refreshRed;
};

inline constexpr double tabContentTop = 250;
inline constexpr Size tierListSize{700, 960};

void createDayTab(RechargeTab& tab);
void createRebateTab(RechargeTab& tab);
void createAccumulatedTab(RechargeTab& tab);

// Shared by the tabs.

/// The date line and, below it, the line that counts to the start or the end of the window, which a one-second timer
/// keeps; once the window has ended the dialog "活動已結束" sends the player home.
void addWindowHead(Group& content, const ActiveWindow& window);
/// A tier's progress: a bar at amount / goal, with the text "amount/goal" on it.
void addTierBar(Group& panel, Point place, Amount amount, Amount goal);
/// The pink "前往充值", to the store.
Ref<Node> addRechargeButton(Group& panel, Point place);

}  // namespace tavorin::active

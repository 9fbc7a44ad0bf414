#pragma once

#include "gamelib/gUI/recordList.h"
#include "scene/map/allianceFight/fightOverlay.h"

/// The pages, boxes and screens of the alliance fight, each built into the overlay that it is given.
namespace tavorin::allianceFight {

/// The preparation: the days, the dispatch countdown and the figure that opens the joined list.
void buildPreparePage(FightOverlay& overlay);
/// The joined list of the own alliance, once "180903" has answered.
void openJoinedList(FightOverlay& overlay);
/// The plans, from the joined list.
void openPlanScreen(FightOverlay& overlay);

enum class PickFor { dispatch = 1, ambush = 2 };
/// The servant picker: dispatches, changes or withdraws the player's servant, or chooses the ambush servant.
/// `listener` runs once the choice has taken effect; the ambush picker stays open for the plan screen to close.
Ref<Group> openFightPicker(FightOverlay& overlay, PickFor mode, Callback<void(int servantID)> listener);

/// The fight day: the days, the countdown to the fight and the figure that opens the fight.
void buildFightDayPage(FightOverlay& overlay);
/// Before the fight has been fought: the countdown and both teams.
void openWaitingPage(FightOverlay& overlay);

/// A past fight on the notice strip, with its replay.
gUI::Record createNoticeEntry(FightOverlay& overlay, const NoticeRow& notice);

}  // namespace tavorin::allianceFight

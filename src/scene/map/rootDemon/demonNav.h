#pragma once

#include "engine/core/owner.h"
#include "engine/display/group.h"
#include "gamelib/battle/bloodBar.h"
#include "scene/map/rootDemon/rootDemonViewModel.h"

namespace tavorin::rootDemon {

/// What every page of the hunt shares: the scene's one view-model and the one group that holds every page.
struct DemonNav {
    Ref<RootDemonViewModel> model;
    Ref<Group> parent;
    /// Over the intro page, after its entry request has answered.
    Action createHallView;
};

/// Whether today's hours of the hunt are running; if not, shows "活動時間已結束", whose OK runs `onEnded`.
bool isEventRunning(const RootDemonViewModel& model, Action onEnded);
/// The award text of a kill or an opening: a blank, the name, "x" and the amount for every award but the score.
std::string propPart(const Awards& awards);
/// How an enemy's percent reads in the hunt: 0.01 for any bit above 0 below that.
constexpr BloodText hpPercent{.leastPercent = 0.01};

}  // namespace tavorin::rootDemon

#pragma once

#include "engine/display/group.h"
#include "scene/map/campaign/fightViewModel.h"

namespace tavorin {
class BloodBar;
class StrikeFlow;
struct StrikePlay;
}  // namespace tavorin

namespace tavorin::campaign {

/// The whole screen of a map's boss, whom the servants strike one at a time.
class BossView : public Group {
public:
    /// `onClosed` runs when it has gone: by its close button, or after the map is cleared.
    BossView(Ref<FightViewModel> model, Action onClosed);

private:
    void addBoss();
    StrikePlay strikeOf(const FightOutcome& outcome);
    /// `next` offers the next servant.
    void showResult(const FightOutcome& outcome, Action next);
    void goOn(const FightOutcome& outcome);
    void close();

    Ref<FightViewModel> model_;
    Action onClosed_;
    Amount fullBlood_;
    Ref<Node> boss_;
    Ref<BloodBar> bloodBar_;
    Ref<StrikeFlow> flow_;
};

}  // namespace tavorin::campaign

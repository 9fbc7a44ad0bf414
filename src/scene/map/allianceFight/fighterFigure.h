#pragma once

#include "engine/display/group.h"
#include "gamelib/battle/bloodBar.h"
#include "scene/map/allianceFight/fightSimulation.h"
#include "ui/module/strokeText.h"

namespace tavorin::allianceFight {

/// A fighter as the playback draws it: the streak counter behind the body, the value bar under it and the name plate
/// above the bar. Its origin is the middle of the body.
class FighterFigure final : public Group {
public:
    FighterFigure(const FighterSnapshot& fighter, int iType);

    /// The size within which the figure stands.
    static constexpr Size extent{322, 420};

    Ref<Group> imgRole;
    Ref<Group> gCombo;
    Ref<Group> gAttach;
    Ref<ui::StrokeText> txtProgressValue;

    /// Shows the streak, or nothing for 0.
    void refreshCombo(int n);
    /// The value that the text shows or is counting to.
    Amount getCurBlood() const { return target_; }
    /// Counts the value to `value` and moves the bars to its share of the value the figure was made with.
    void animationsBoold(Amount value, Action done);
    /// The percentage of a plan beside the value.
    void showPlanBlood(double percent);
    /// Counts the value up by the position bonus when there is one, then `done`.
    void changeAlliance(double bonus, Action done);

private:
    void countTo(Amount value);

    int iType_;
    Amount initBlood_;
    Amount maxBlood_;
    Amount target_;
    double shown_;
    Ref<BloodBar> bar_;
};

}  // namespace tavorin::allianceFight

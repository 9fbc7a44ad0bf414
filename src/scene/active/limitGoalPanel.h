#pragma once

#include "gamelib/gUI/awardGrid.h"
#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/popup.h"
#include "scene/active/limitAwardViewModel.h"
#include "ui/ui.h"

namespace tavorin::active {

/// The ladder of one goal type, each goal with its awards and its claim.
class LimitGoalPanel final : public gUI::Popup {
public:
    LimitGoalPanel(LimitAwardViewModel& model, const ActiveLimitRow& row, Action onClosed);

private:
    /// Gives the card's height.
    double addCard(Group& card, int i);
    void claim(int i, Node& button, const Ref<gUI::ClaimStamp>& stamp, const Ref<gUI::AwardGrid>& grid);
    void showRank();

    LimitAwardViewModel& model_;
    const ActiveLimitRow row_;
    Ref<ScrollView> list_;
};

}  // namespace tavorin::active

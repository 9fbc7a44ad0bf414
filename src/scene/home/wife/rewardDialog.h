#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/wife/wifeCard.h"
#include "scene/home/wife/wifeViewModel.h"

namespace tavorin::wives {

/// Offers the props that raise a wife's favour or charm.
class RewardDialog : public gUI::Popup {
public:
    RewardDialog(Ref<WifeViewModel> model, const WifeModel& wife, Action onRewarded, Action onClosed);

private:
    Ref<Group> newRow(int propID);
    void use(int propID, Group& row);

    Ref<WifeViewModel> model_;
    int wifeID_;
    Action onRewarded_;
    Ref<AffectionPlates> plates_;
};

}  // namespace tavorin::wives

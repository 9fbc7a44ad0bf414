#pragma once

#include "gamelib/gUI/popup.h"
#include "gamelib/gUI/resourceLabel.h"
#include "scene/home/marriage/marriageViewModel.h"

namespace tavorin::marriage {

/// The candidates for one child, drawn anew for nothing once an hour and for gold in between.
class RecruitDialog final : public gUI::Popup {
public:
    /// `rebuild` follows a consent.
    RecruitDialog(Ref<MarriageViewModel> model, int childID, Action rebuild);

private:
    void addOwnChild();
    void refresh();
    void addCandidate(const MarriageOffer& offer, int position);
    void addCountdown();
    void askToRefresh();

    Ref<MarriageViewModel> model_;
    int childID_;
    Action rebuild_;
    bool isFreeDue_ = false;
    Ref<gUI::ResourceLabel> gold_;
    Ref<Group> content_;
};

}  // namespace tavorin::marriage

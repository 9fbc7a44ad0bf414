#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/marriage/marriageViewModel.h"

namespace tavorin::marriage {

/// The player's children who may answer a received proposal.
class ChildPicker final : public gUI::Popup {
public:
    /// `listener` follows a consent.
    ChildPicker(Ref<MarriageViewModel> model, MarriageOffer offer, Action listener);

private:
    void refresh();
    Ref<Group> newCell(int childID);

    Ref<MarriageViewModel> model_;
    MarriageOffer offer_;
    Action listener_;
    SortOrder order_ = SortOrder::highestFirst;
    Ref<Group> content_;
};

}  // namespace tavorin::marriage

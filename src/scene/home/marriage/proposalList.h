#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/marriage/marriageViewModel.h"

namespace tavorin::marriage {

/// The proposals that other players have made.
class ProposalList final : public gUI::Popup {
public:
    /// `rebuild` follows a consent, whatever came of it.
    ProposalList(Ref<MarriageViewModel> model, Action onClose, Action rebuild);

private:
    void refresh();
    void fillRow(Group& row, const MarriageOffer& offer);
    void pickChild(const MarriageOffer& offer);
    void refuseAll();

    Ref<MarriageViewModel> model_;
    Action rebuild_;
    Ref<Group> content_;
    Ref<Node> refuseAllButton_;
};

}  // namespace tavorin::marriage

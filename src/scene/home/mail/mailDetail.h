#pragma once

#include "gamelib/gUI/claimStamp.h"
#include "gamelib/gUI/popup.h"
#include "scene/home/mail/mailViewModel.h"

namespace tavorin::mail {

/// One mail to read, and its attachments to claim.
class MailDetail final : public gUI::Popup {
public:
    /// `mail` is one of the view-model's. `onClose` runs as the close button is pressed.
    MailDetail(Ref<MailViewModel> model, const Mail& mail, Action onClose);

private:
    /// Returns the y at which they begin.
    double addAttachments();
    void addBody(double bottom);
    void addClaimButton();
    void stampAndShowAwards();

    Ref<MailViewModel> model_;
    const Mail& mail_;
    Ref<Node> claimButton_;
    Ref<gUI::ClaimStamp> stamp_;
    std::vector<Ref<Node>> glows_;
};

}  // namespace tavorin::mail

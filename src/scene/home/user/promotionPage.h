#pragma once

#include "engine/display/group.h"
#include "gamelib/gUI/maskedBar.h"
#include "scene/home/user/userViewModel.h"
#include "ui/module/button.h"

namespace tavorin::profile {

/// The present office beside the next, and the button that asks for the promotion.
class PromotionPage final : public Group {
public:
    PromotionPage(Ref<UserViewModel> model, Action onClose);

private:
    void refreshUp();
    void askForPromotion();
    void celebrate(Amount meritNeeded);
    void close();

    Ref<UserViewModel> model_;
    Action onClose_;
    Ref<Group> layout_;
    Ref<ui::Button> btnUp_;
    gUI::MaskedBar bar_;
};

}  // namespace tavorin::profile

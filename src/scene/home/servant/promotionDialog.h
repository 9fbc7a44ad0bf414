#pragma once

#include "gamelib/gUI/popup.h"
#include "scene/home/servant/training.h"

namespace tavorin::servants {

/// Offers a servant at the level cap the next honour grade, and names its price.
class PromotionDialog : public gUI::Popup {
public:
    PromotionDialog(const Training& training, const ServantHonorRow& next);

private:
    void addGrades(Group& box);
    void addCosts(Group& box);
    void promote();

    const Training& training_;
    const ServantHonorRow next_;
    bool isAffordable_ = true;
};

}  // namespace tavorin::servants

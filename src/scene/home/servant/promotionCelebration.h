#pragma once

#include "gamelib/gUI/popup.h"
#include "model/servantModel.h"

namespace tavorin::servants {

/// Shows what a servant has gained by the grade just reached, and stamps its badge. A tap closes it after that.
class PromotionCelebration : public gUI::Popup {
public:
    explicit PromotionCelebration(const ServantModel& servant);

private:
    void addPortrait(const ServantModel& servant);
    void addGains(const ServantHonorRow& before, const ServantHonorRow& now);
    void changeBadge();
    void stampBadge();
    void close();

    int honorID_;
    std::optional<int> fanfare_;
    Ref<Node> oldBadge_;
    bool canClose_ = false;
};

}  // namespace tavorin::servants

#pragma once

#include "data/awardTuple.h"
#include "gamelib/activities/activityModels.h"

namespace tavorin::active {

/// The three kinds of recruiting, told apart by their window family.
class RecruitingViewModel final : public RecruitingActivity {
public:
    /// The token prop of a kind; 0 for another family.
    static int tokenOf(ActiveFamily kind);

    /// The kind on show, recorded by `getIsOpen`; 0 until then.
    mutable int openType = 0;

    using RecruitingActivity::getIsOpen;
    static std::vector<ActiveWindow> getOpenAcctive(ActiveFamily kind);
    /// Also records the kind.
    bool getIsOpen(ActiveFamily kind) const override;
    bool getIsAddRed(ActiveFamily kind) const override;
    /// `failed` runs when the request ends without success; a resend from its dialog may still succeed.
    void reqRecruit(int servantID, ActiveFamily recruitType, Action done, Action failed = {});

    /// The first tuple of a servant's price, which the screen shows and tests.
    static AwardTuple priceOf(int servantID);
};

}  // namespace tavorin::active

#pragma once

#include "data/tables/activeTime.h"
#include "gamelib/viewModel.h"

/// What the activity strip asks of the activities beyond `getIsOpen()`. Their view-models derive from these, and answer
/// from the player state and the tables alone.
namespace tavorin {

/// Of "active.recruitingView".
class RecruitingActivity : public ViewModel {
public:
    using ViewModel::getIsOpen;
    virtual bool getIsOpen(ActiveFamily kind) const { return activeTime::getIsOpen(kind); }
    virtual bool getIsAddRed(ActiveFamily kind) const = 0;
};

/// Of "active.activeView".
class WelfareActivity : public ViewModel {
public:
    static constexpr int firstRechargeIcon = -1;

    /// `firstRechargeIcon`, the VIP level whose welfare is next to be claimed, or 0 for no icon.
    virtual int isOpenVipIcon() const = 0;
    /// Whether that level's welfare is still unclaimed.
    virtual bool getVipAward(int vipLV) const = 0;
};

/// Where a boss event's pictures are to be had.
struct ActivityArchive {
    int activeID = 0;
    std::string activityUrl;
    Amount activityVer = 0;
};

/// Of "active.multiActiveView".
class MultiActivity : public ViewModel {
public:
    using ViewModel::getIsOpen;
    virtual bool getIsOpen(int activeID) const;
    virtual std::vector<ActiveWindow> getAllOpenActive() const;
    /// From the event's row of `allpowerful`, if it has one.
    virtual std::optional<ActivityArchive> getMultiActiveConfig(int activeID) const = 0;
    /// The entry request of one event. The screen then opens with this very instance, without `reqEnter`.
    virtual void reqPowerfulEnter(int activityID, Action done) = 0;
};

}  // namespace tavorin

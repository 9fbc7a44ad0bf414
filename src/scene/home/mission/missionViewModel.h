#pragma once

#include <set>

#include "data/tables/specialFunds.h"
#include "gamelib/viewModel.h"
#include "tools/timelib.h"

namespace tavorin::missions {

struct MissionRow {
    static constexpr std::string_view table = "mission";
    static MissionRow parse(const Json& record);

    int missionID = 0;
    std::string name;
    Amount goal = 0;
    Amount initGoal = 0;  ///< The progress of a mission that the server does not mention.
    int acitvePoint = 0;  ///< The activity points that its claim gives.
    Awards rewardFormat;
};

/// A box of the activity bar, in rising order.
struct ActivityBoxRow {
    static constexpr std::string_view table = "missionActive";
    static ActivityBoxRow parse(const Json& record);

    int goal = 0;
    Awards rewardFormat;
};

enum class Claim { due, notYet, taken };

struct Mission : MissionRow {
    Claim claim() const { return isClaimed ? Claim::taken : progress >= goal ? Claim::due : Claim::notYet; }

    Amount progress = 0;
    bool isClaimed = false;
};

struct Fund : SpecialFundRow {
    Claim claim() const { return !endTime ? Claim::notYet : isClaimed ? Claim::taken : Claim::due; }

    /// Nothing unless it has been bought.
    std::optional<GameTime> endTime;
    /// Today.
    bool isClaimed = false;
};

class MissionViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    void reqGetMissionAward(int missionID, Action done);
    void reqGetActiveAward(int goal, Callback<void(const Awards&)> done);
    void reqGetFoundAward(int founID, Action done);

    /// Those to claim, those in progress, those claimed.
    std::vector<Mission> getSortMissionIndex() const;
    /// Those to claim, those claimed today, those not bought.
    std::vector<Fund> getSortFounIndex() const;
    Claim boxClaim(int goal) const;
    Amount curActive() const { return curActive_; }

    // Whether nothing of the kind is left to claim.
    bool missionIsGet() const;
    bool activeIsGet() const;
    bool FounIsGet() const;

private:
    void mappingEnter(const Json& reply);
    void refreshRedDot() const;

    std::vector<Mission> missions_;
    std::vector<Fund> funds_;
    Amount curActive_ = 0;
    std::set<int> openedGoals_;
};

/// "銀兩+100、征收令+1"; an award that is neither a value nor a prop leaves its place empty.
std::string getAwardToStr(const Awards& awards);
/// The first award: "征收令x2".
std::string getAwardName(const Awards& awards);

/// How much of the activity bar the points fill, in per cent. The boxes stand at `boxXs` from its left end, and the
/// last stretch runs to its right end.
double activityPercent(Amount points, const std::vector<int>& goals, const std::vector<double>& boxXs, double barWidth);

}  // namespace tavorin::missions

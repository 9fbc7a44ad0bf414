#pragma once

#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"
#include "tools/timelib.h"

namespace tavorin::active {

/// A tier of today's recharge.
struct DayRechargeRow {
    static constexpr std::string_view table = "activityDayRecharge";
    static DayRechargeRow parse(const Json& record);

    Amount RMB = 0;
    Amount unLockRMB = 0;  ///< Above 0: shown only once the tier before it is claimed today.
    std::string title;
    bool isDaily = false;  ///< Listed even while the daily window is closed.
    Awards rewardFormat;
};

/// A tier of the rebate window, which returns gold.
struct RebateRow {
    static constexpr std::string_view table = "activityRecharge";
    static RebateRow parse(const Json& record);

    Amount RMB = 0;
    Amount gold = 0;
    Amount unLockRMB = 0;
};

/// A tier of the days with a recharge.
struct AccumulatedRow {
    static constexpr std::string_view table = "accumulativeRechargeConfig";
    static AccumulatedRow parse(const Json& record);

    int totalDay = 0;
    std::string title;
    Awards rewardFormat;
};

/// The three tabs of the recharge rewards. The screen keeps one instance for the run.
class RechargeAwardViewModel final : public ViewModel {
public:
    struct Data {
        Amount rechargeRMB = 0;
        std::vector<Amount> rechargeLevel;
        /// The amount of the rebate window, and the tiers claimed.
        std::pair<Amount, std::vector<Amount>> rechargeRebateData;
        /// The days with a recharge, and the tiers claimed.
        std::pair<Amount, std::vector<Amount>> totalCharge;
    };
    Data data;

    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);
    void reqRechargeAward(Amount rmb, Action done);
    void reqRechargeRebateGetAward(Amount rmb, Action done);
    void reqAccumulativeRechargeAward(int day, Action done);

    bool getIsOpen() const override { return checkRechargeRebateOpen() || checkDayRechargeOpen(); }
    static bool checkRechargeRebateOpen();
    static bool checkDayRechargeOpen();
    static bool accumulativeRechargeOpen();

    /// Rows from 1.
    std::vector<int> getOpenActiveIndexs() const;
    bool getIsPreAward(int row) const;
    static int isHadNextLevel(int row);
    bool isAddRedEvery() const;
    bool isAddRed() const;
    bool isAccumulativeRedEvery() const;
    static int getAwardLayer(int count) { return count <= 0 ? 0 : (count + 4) / 5; }
    bool getIsToReceive(int row) const;
    bool getIsAward(int totalDay) const { return totalDay <= data.totalCharge.first; }
    int getScrollLayer() const;

    bool isDayClaimed(Amount rmb) const;
    bool isRebateClaimed(Amount rmb) const;
};

}  // namespace tavorin::active

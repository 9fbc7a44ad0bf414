#pragma once

#include <map>

#include "data/tables/activeLimit.h"
#include "data/tables/activeTime.h"
#include "gamelib/activities/numberOrText.h"
#include "gamelib/viewModel.h"

namespace tavorin::active {

/// The goal ladders. The screen keeps one instance for the run.
class LimitAwardViewModel final : public ViewModel {
public:
    struct Progress {
        int type = 0;
        Amount progress = 0;
        std::vector<Amount> claimed;  ///< The goal values already claimed.
    };
    struct RankRow {
        std::string name;
        NumberOrText progress;
    };
    struct Data {
        std::map<int, Progress> limit;   ///< By goal type.
        std::vector<RankRow> limitRank;  ///< Best first.
        NumberOrText limitInfo;          ///< The player's own place.
    };
    Data data;

    /// Whether the goal activity's row carries a red dot: its first unclaimed goal is reached.
    bool getRed(const ActiveWindow& window);
    bool getIsGetAward(int type, int i) const;
    /// The progress row of a type; progress 0 with nothing claimed when the server sent none.
    const Progress& progressOf(int type);
    static std::string getLimitActiveDate(const ActiveWindow& window);
    static const ActiveLimitRow* getLimitActiveConfig(int type);
    void mappingEnter(const Json& reply);

    bool getIsOpen() const override { return !getOpenAcctive().empty(); }
    /// The windows from their start to the end of claims, both ends included, that have a ladder.
    static std::vector<ActiveWindow> getOpenAcctive();

    void reqEnter(Action done) override;
    void reqGetLimitRank(int type, Action done);
    struct Claim {
        int limitType = 0;
        Amount goal = 0;
    };
    void reqGetLimitAward(Claim claim, Callback<void(const Awards&)> done);
};

}  // namespace tavorin::active

#pragma once

#include "data/tables/activeTime.h"
#include "data/tables/specialFunds.h"
#include "gamelib/viewModel.h"

namespace tavorin::active {

/// The funds on sale. The screen keeps one instance for the run.
class SpecialFundsViewModel final : public ViewModel {
public:
    struct Data {
        /// In display order; a fund with two open windows is there twice.
        std::vector<SpecialFundRow> tInfo;
        std::vector<int> tBuy;
    };
    Data data;

    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);
    void reqBuy(int founID, Action done);

    bool getIsOpen() const override { return !getOpenAcctive().empty(); }
    static std::vector<ActiveWindow> getOpenAcctive();
    void getFundsConfig();
    void getSortFundsIndex();
    /// The earliest start and the latest end of all the windows, open or not.
    static std::pair<GameTime, GameTime> getActiveTime();
    bool getIsBuyFoun(int founID) const { return std::ranges::count(data.tBuy, founID) > 0; }
    static std::string getAwardName(const AwardTuple& tuple);
};

}  // namespace tavorin::active

#pragma once

#include "gamelib/ladder/ladderViewModel.h"

namespace tavorin::trade {

/// In the order of the voyage.
struct City {
    static constexpr std::string_view table = "tradeLevel";
    static City parse(const Json& record);

    int levelNum = 0;
    std::string levelName;
    int imageID = 0;
    Amount money = 0;
    Amount brains = 0;

    std::string buildingPath() const;
};

/// One trade: each side's silver before and after.
struct Duel {
    City city;
    Amount myLastMoney = 0;
    Amount myMoney = 0;
    Amount cityMoneyLeft = 0;
    bool isWon = false;

    /// Whether the winner began with at least 1.1 times the loser's silver.
    bool isClear() const;
};

class TradeViewModel : public ladder::LadderViewModel {
public:
    int curMap = 1;
    /// 1 when the one-key trade is open.
    int hisMaxMapNum = 0;
    /// The wins in one day that open it.
    int oneKeyNeedWave = 0;
    /// The last city that it reaches.
    int maxMapNum = 0;
    Amount myScore = 0;
    /// The player's silver as of the last reply.
    Amount myMoney = 0;
    /// What the current city may give.
    Awards nextAward;
    /// Gained and spent by the last reply. Silver that was won counts against the silver spent.
    double awardScore = 0;
    double useMoney = 0;

    TradeViewModel();

    bool getIsOpen() const override;
    int currentStep() const override { return curMap; }

    /// Trades with the current city, or toasts that there is no silver.
    void reqFight(const City& city, Callback<void(const Duel&)> done);

private:
    void readProgress(const Json& reply) override;
    void settle(const Json& reply, Awards awards) override;
};

}  // namespace tavorin::trade

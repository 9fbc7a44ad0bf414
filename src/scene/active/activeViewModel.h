#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "data/clientTables.h"
#include "gamelib/activities/activityModels.h"

namespace tavorin::active {

/// A tab of the hub: its id, label picture, sub-value (a VIP level, a welfare id, or 1) and red-dot picture ("" for
/// none).
struct TabRow {
    int id = 0;
    std::string label;
    int sub = 1;
    std::string redDot;
};

/// What the welfare of a VIP level unlocks.
struct VipUnlock {
    enum Kind { servant = 3, wife = 4, servantAndWife = 5 };

    Kind kind;
    int id;        ///< The servant of kinds 3 and 5, the wife of kind 4.
    int secondID;  ///< The wife of kind 5.
};

/// What a VIP welfare claim has unlocked.
struct VipClaim {
    VipUnlock::Kind kind;
    int unLockID = 0;
    int unLockOtherID = 0;
};

/// The welfare centre: its tabs, the sign-in days, the claims and the cards. The screen keeps one instance for the run.
class ActiveViewModel final : public WelfareActivity {
public:
    static constexpr int firstSignColumn = 1;
    static constexpr int signColumns = 11;
    static const std::map<int, VipUnlock> vipUnlockFormat;

    struct Data {
        int isSign = 0;
        int curDay = 8;
        Json activeInfo = Json::array();
        std::string wxChat;
        std::vector<int> buttonSort;
    };
    Data data;

    void reqEnter(Action done) override;
    void mappingEnter(const Json& reply);

    std::vector<TabRow> getButtonPath() const;
    /// From 1; 1 for a tab that is not shown.
    int getActiveOrder(int activeType) const;
    int getItemDay(int column) const;
    /// The row of `signReward` that serves a day; 0 while the table is empty.
    int getSignDay(int day) const;
    Awards getSignAwards(int row) const;
    bool getVipAward(int vipLV) const override;
    int isOpenVipIcon() const override;
    bool getIsCanGetAward(int tabID, int sub) const;

    struct UnlockTable {
        std::vector<const SceneUnlock*> locked;
        std::vector<const SceneUnlock*> met;
    };
    UnlockTable getUnlockTable() const;

    bool hasRecharged() const { return data.activeInfo[1].integer(1) > 0; }
    bool isFirstChargeTaken() const { return data.activeInfo[1].integer(2) != 0; }
    /// The fan-page switch: any value counts, only a missing one is off.
    bool hasFanPage() const { return data.activeInfo.has(9); }
    std::string groupNumber() const { return data.activeInfo.text(6); }
    GameTime cardExpiry(bool isYearCard) const { return data.activeInfo.amount(isYearCard ? 8 : 3); }

    void reqSignInfo(Action done);
    void reqFirstChargeInfo(Action done);
    void reqVIP3(int vipLV, const Awards& award, Callback<void(const VipClaim&)> done);
    /// Index 7 the month card, 8 the year card. `done` gets whether the VIP level rose.
    void reqMonthCardInfo(int rechargeIndex, Callback<void(bool vipChanged)> done);
};

}  // namespace tavorin::active

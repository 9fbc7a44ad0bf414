#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamelib/activities/activityModels.h"
#include "gamelib/activities/numberOrText.h"
#include "scene/active/multiActive/multiActiveTables.h"

namespace tavorin::multiActive {

/// Where the claim of a rank award stands. A state the server sends beyond these leaves the claim open once the ranks
/// are tallied.
enum class ClaimState { unranked = 1, claimable = 2, claimed = 3 };

/// How the day's boss stands: alive within the day's hours, dead, its box claimed, or out of hours with blood left.
enum class BossStatus { alive = 0, dead = 1, prizeTaken = 2, dayOver = 3 };

/// A row of a top list or of the full rank list.
struct RankRow {
    NumberOrText rank;
    std::string name;
    Amount score = 0;
};

/// A drop by some player: who, which prop, and what it paid.
struct Notice {
    std::string playerName;
    int propID = 0;
    Awards awards;
};

struct OwnStanding {
    NumberOrText rank;
    Amount score = 0;
};

struct AllianceStanding {
    std::string name;  ///< "" without an alliance.
    NumberOrText rank;
    Amount score = 0;
};

/// The boss's blood and where the player and the player's alliance stand, from the last board.
struct PerDataInfo {
    Amount blood = 0;
    OwnStanding own;
    AllianceStanding alliance;
};

/// What one visit of the event's screens knows. The screen keeps its instance for the run, so what a reply of this
/// visit has not yet replaced is still that of the visit before.
struct Data {
    int selectPropID = 0;
    Amount txtBloodValue = 0;
    std::vector<std::pair<int, int>> exchange;  ///< [exchangeID, count]
    std::vector<std::pair<int, int>> buy;       ///< [propID, count]
    Amount surIntegral = 0;
    bool isPrize = false;
    bool isMykill = false;
    std::string killText;
    PerDataInfo perDataInfo;
    std::vector<RankRow> rankOneTopTen;
    std::vector<RankRow> allianceRankTopTen;
    std::vector<Notice> todoNotice;
    Awards tReward;
    /// By rank type, 1 personal and 2 alliance.
    std::map<int, std::pair<NumberOrText, ClaimState>> myInfo;
    RankRow myRankInfo;
    std::vector<RankRow> rankList;
};

class MultiActiveViewModel final : public MultiActivity {
public:
    Data data;

    // Look-ups of the tables.
    std::optional<ActivityArchive> getMultiActiveConfig(int activeID) const override;
    const PowerfulRow* getPowerfulRow(int activeID) const;
    const ActiveWindow* getMultiActiveTimeConfig(int activeID) const;
    std::vector<ShopEntry> getActivePropConfig(int activeID) const;
    std::vector<ExchangeOffer> getActiveExchageConfig(int activeID) const;
    std::vector<RankTier> getListAwardConfig(int activeID, int rankType) const;
    Amount getPropHurt(int activeID, int propID) const;
    /// The props of the event that the player holds, in the shop's order.
    std::vector<int> getStoragePorpList(int activeID) const;
    std::optional<int> propIndex(int activeID) const;
    std::optional<int> getSelectPropID(int activeID) const;
    int getBuyPropNum(int propID) const;
    int getExchangeNum(int exchangeID) const;

    /// A notice text of the event (1 to 4), with its one "%s" filled; anything else in it stays as it stands.
    std::string noticeText(int activeID, int index, std::string_view value = {}) const;

    // Tests of the clock.
    /// Toasts why not when the boss cannot be hit now.
    bool checkCanDropPropTime(int activeID) const;
    BossStatus getBossStatus(int activeID) const;
    DailyStatus getTimeStatus(int activeID) const;

    void mappingEnter(const Json& reply);

    // Requests. Each completion runs after the reply has been applied, and not at all after a failure.
    /// The completion may read the reply from `enterData`.
    void reqPowerfulEnter(int activityID, Action done) override;
    void reqIntoActive(int activityID, ReplyCallback done);
    void reqPropAck(int activityID, int propID, ReplyCallback done);
    void reqMyInfo(int activityID, ReplyCallback done);
    void reqlookRankListDetails(int activityID, int rankType, ReplyCallback done);
    void reqOnceAward(int activityID, ReplyCallback done);
    void reqAllianceAward(int activityID, ReplyCallback done);
    void reqAllclothingAward(int activityID, ReplyCallback done);
    void reqBuyItem(int activityID, const ShopEntry& entry, ReplyCallback done);
    void reqExchangeItem(int activityID, int exchangeID, ReplyCallback done);

    /// The entry reply that opened the screen, for the screen's own instance.
    const Json& enterData() const { return enterData_; }

private:
    void readBoard(const Json& reply);
    void claimRank(int rankType, const Json& reply);

    Json enterData_;
};

}  // namespace tavorin::multiActive

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/awardTuple.h"
#include "data/tables/activeTime.h"
#include "gamelib/battle/strikeSource.h"
#include "gamelib/viewModel.h"

namespace tavorin::rootDemon {

/// What an explore found.
enum class FoundKind { nothing = 0, enemy = 1, box = 2 };

struct ExploreInfo {
    FoundKind npcType = FoundKind::nothing;
    int npcID = 0;
    int npcIndex = 0;
};

/// The enemy being fought, as the last join or strike left it.
struct DemonFight {
    struct Strike {
        bool isKill = false;
        Awards killAward;
        Amount score = 0;  ///< Also the points earned.
        Amount damage = 0;
        int allianceCurNum = 0;
    };
    struct Enemy {
        int npcIndex = 0;
        int npcID = 0;
        Amount hp = 0;
        Amount fullHP = 0;
        std::string killer;
    };
    struct RankRow {
        std::string nickName;
        Amount damage = 0;
        int userID = 0;
        int honorID = 0;
    };

    Strike tInfo;
    Enemy tEnemy;
    std::vector<RankRow> tRank;

    /// HP of 0 or less is dead.
    bool isDead() const { return tEnemy.hp <= 0; }
};

/// A kill or an opening, as the notice strip and the records show it.
struct DemonNotice {
    std::string nickName;
    int npcID = 0;
    GameTime time = 0;
    Awards awards;
};

/// A place and score: the player's own line of a list.
struct DemonPlace {
    int place = 0;
    Amount score = 0;
    std::string nickName;
};

struct DemonRankRow {
    std::string nickName;
    Amount score = 0;
    int userID = 0;
};

/// The personal or alliance rank entry of the award page.
struct DemonClaim {
    enum class State { notEntitled = 1, mayClaim = 2, claimed = 3 };

    int place = 0;
    State state = State::notEntitled;
};

/// An enemy or box that the alliance shares.
struct SharedEnemy {
    int npcIndex = 0;
    int npcID = 0;
    Amount hp = 0;
    Amount fullHP = 0;
    std::string finder;
    std::string killer;  ///< Of the killed list: who killed or opened it.
    Awards awards;
    Amount sortKey = 0;
};

/// A purchase or exchange and how often the server has counted it.
using CountRows = std::vector<std::pair<int, int>>;

/// The hunt's strikes, as the servant picker sees them. The order lasts for the visit only.
class DemonStrikes final : public StrikeSource {
public:
    AttackType attackType() const override;
    StrikeOrder upDown() const override { return upDown_; }
    void setUpDown(StrikeOrder order) override { upDown_ = order; }
    /// Only a servant used once or twice, and not restored since, is held back.
    StrikeStatus getServantStatus(int servantID) const override;
    /// The strengthen tokens of the day raise it.
    Amount shownFightValue(Amount plainValue) const override;

    int tokenPercent = 0;
    int tokens = 0;

private:
    StrikeOrder upDown_ = StrikeOrder::strongestFirst;
};

/// The event window that dates the hunt, or null.
const ActiveWindow* demonWindow();
/// The count of the first row of that id, or 0.
int countOf(const CountRows& rows, int id);
/// Raises the count of the first row of that id, or appends [id, 1].
void countOne(CountRows& rows, int id);
/// Grouped by `infoOrder` from 1 to 10 (other orders are left out), reversed when `order` is 1.
std::vector<SharedEnemy> getAllianceOrder(const std::vector<SharedEnemy>& tEnemy, int order);
/// Largest sort key first.
std::vector<SharedEnemy> getKillList(std::vector<SharedEnemy> list);
/// The boss-HP poll interval in seconds: the last row [low, high, seconds] holding the percent wins; 5 by default.
int pollSeconds(const std::vector<std::array<double, 3>>& rows, double percent);

class RootDemonViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    bool getIsOpen() const override;
    DailyStatus getTimeStatus() const;
    /// While today's hunt runs, its last second: that of its last hour or of the hunt itself, whichever comes first.
    std::optional<GameTime> runsThrough() const;
    int getRefreshTime(double percent) const { return pollSeconds(refreshTime, percent); }
    int getBuyPropNum(int buyID) const { return countOf(buy, buyID); }
    int getExchangeNum(int exchangeID) const { return countOf(exchange, exchangeID); }

    void reqActivityShop(Action done);
    void reqShopOfExchange(int exchangeID, Action done);
    void reqShopBuy(int buyID, Action done);
    /// `intoType` 1 entering the hall, 2 leaving an encounter.
    void reqEnterFight(int intoType, Action done);
    void reqExplore(Action done);
    void reqBuyExploreTimes(Action done);
    void reqOpenCowry(int npcIndex, int propID, Action done);
    void reqJoinFight(int npcIndex, Action done);
    void reqStartFight(int servantID, Action done);
    void reqEnterAwardList(Action done);
    /// `rankType` 1 players, 2 alliances.
    void reqRankList(int rankType, Action done);
    void reqOnceAward(Action done);
    void reqAllianceAward(Action done);
    void reqKillRank(Action done);
    void reqAllianceEnemy(int scanType, Action done);

    void mappingEnter(const Json& reply);

    int allianceOrder = 0;
    DemonFight fight;
    DemonStrikes strikes;
    int timeRefresh = 0;
    std::vector<std::array<double, 3>> refreshTime;
    int qiangHuaTimes = 0;
    int exploreTime = 0;
    GameTime nextExploreTime = 0;
    int buyExploreTimes = 0;
    int allianceCurNum = 0;
    int allianceMaxNum = 0;
    int lastNpcIndex = 0;
    int lastNpcID = 0;
    int allianceID = 0;
    /// [5] of the rows 1 to 10: the boss's HP in percent, then how many of each are left today.
    std::vector<double> npcLeft;
    std::string bossDownText;
    std::vector<DemonNotice> tNotice;
    std::vector<DemonNotice> tNoticeInfo;
    ExploreInfo exploreInfo;
    Awards cowryAward;
    /// "" when this player opened the box.
    std::string openerText;
    Amount surplusIntegral = 0;
    CountRows buy;
    CountRows exchange;
    DemonPlace my;
    std::vector<DemonRankRow> rank;
    DemonClaim myRankInfo;
    DemonClaim myAllianceInfo;
    DemonPlace myRankListInfo;
    std::vector<DemonRankRow> rankListInfo;
    Awards tReward;
    std::vector<SharedEnemy> allianceEnemy;

    static constexpr int mostTokens = 20;

private:
    /// The count of tokens bought that a reply's info carries third.
    static int tokensOf(const Json& info);
    /// A claim of a rank's awards, which pays `tReward`.
    void claimAward(std::string cmd, DemonClaim& claim, Action done);
    void mappingFight(const Json& reply);
    void mappingExplores(const Json& info, int fields);
    void mappingNpc(const Json& reply);
};

}  // namespace tavorin::rootDemon

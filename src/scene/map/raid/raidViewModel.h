#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/battle/strikeSource.h"
#include "gamelib/gFunc/dayWindow.h"
#include "gamelib/viewModel.h"

namespace tavorin::raid {

/// A wave of the legion, in wave order.
struct LegionRow {
    static constexpr std::string_view table = "legion";
    static LegionRow parse(const Json& record) { return {record.text("name"), record.amount("power")}; }

    std::string name;
    Amount power = 0;
};

/// An offer of the points exchange; its row number is its `sort`.
struct RaidExchangeRow {
    static constexpr std::string_view table = "raidExchange";
    static RaidExchangeRow parse(const Json& record);

    Amount needIntegral = 0;
    double mutiple = 0;
    int maxTimes = 0;
    AwardTuple rewardFormat;

    /// After `times` exchanges.
    Amount priceAfter(int times) const;
};

/// Which of the raid's two fights.
enum class RaidFight { legion = 1, boss = 2 };

/// The day's times: midnight ending it, and the two windows, whose ends are exclusive.
struct RaidTimes {
    GameTime midnight = 0;
    gFunc::DayWindow legion;
    gFunc::DayWindow boss;
};

struct KillLogRow {
    std::string nickName;
    int wave = 0;
    AwardTuple award;
    int honorID = 0;
};

struct LegionState {
    /// Above the count of waves once all have fallen.
    int wave = 1;
    Amount damage = 0;
    std::vector<KillLogRow> kills;
};

struct LegionStrike {
    bool isKill = false;
    Amount points = 0;
    Awards awards;
};

/// What `adkValue` reads from the last legion strike.
struct StrikeOnWave {
    bool isKill = false;
    /// What the wave has taken so far; its power when it fell.
    Amount damage = 0;
    double percentLeft = 0;
};

/// The last legion strike.
struct AttackCropsData {
    /// The legion after it.
    LegionState attackInfo;
    LegionStrike attackResult;
};

struct BossKiller {
    /// "" while the boss lives.
    std::string nickName;
    /// How many players struck it.
    int strikers = 0;
};

/// The player's line of the boss's damage ranking; a damage of 0 has not struck.
struct MyInfo {
    int place = 0;
    Amount damage = 0;
};

struct BossBlood {
    Amount current = 0;
    Amount full = 0;
};

struct RankRow {
    std::string nickName;
    /// As the reply gives it: a score, a damage or a kill time.
    std::string value;
    Amount amount = 0;
    int userID = 0;
    int honorID = 0;
};

/// A rank award with the raid's own values taken out.
struct RankAwardParts {
    Amount points = 0;
    Amount second = 0;
    Awards rest;
};

RankAwardParts getIntergralNunInReward(const Awards& awards);
/// From the clock and the table of windows alone.
RaidTimes getStartOverTimeTable();
int legionCount();
const LegionRow* legionRow(int wave);
/// The wave's picture: three waves to a picture up to wave 12, then four, at most the sixth.
int legionPicture(int wave);

class RaidViewModel;

/// One of the raid's fights as the servant picker sees it.
class RaidStrikes final : public StrikeSource {
public:
    explicit RaidStrikes(RaidFight fight) : fight_(fight) {}

    AttackType attackType() const override;
    StrikeOrder upDown() const override;
    void setUpDown(StrikeOrder order) override;

private:
    RaidFight fight_;
};

class RaidViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    void reqIntoCrops(Action done);
    void reqAttackCrops(int legionID, int servantID, Action done);
    /// Calls back at once, sending nothing, once the boss is known to be dead.
    void reqBoss(Action done);
    /// Gives the strike's awards.
    void reqBossFight(int servantID, Callback<void(const Awards&)> done);
    /// Sent once; later calls call back at once.
    void reqDamage(Action done);
    void reqRank(Action done);
    void reqExchange(int sort, Action done);

    RaidStrikes& strikesOf(RaidFight fight) { return fight == RaidFight::legion ? legionStrikes : bossStrikes; }
    /// The servant to offer first: for a wave, the weakest who can finish it in one strike; 0 for none.
    int getNotCombat(RaidFight fight, std::optional<int> iCurCustoms = std::nullopt);
    StrikeOnWave adkValue(int wave) const;
    static int getPage(bool killBoss) { return killBoss ? 3 : 1; }
    std::map<int, int> getHadExchangeDic() const;
    bool isExchange(Amount price) const { return myPoint >= price; }
    bool isBossDead() const { return bossBlood && bossBlood->current <= 0; }

    // The legion.
    LegionState intoCropsData;
    AttackCropsData attackCropsData;
    RaidStrikes legionStrikes{RaidFight::legion};

    Amount myPoint = 0;
    /// [sort, exchanges made]
    std::vector<std::pair<int, int>> exchange;

    // The rank award of the last boss fight, until a page shows it.
    int bossRank = 0;
    Awards bossAward;

    // The boss. Its blood is unknown until a reply gives it.
    std::optional<BossBlood> bossBlood;
    BossKiller bossKiller;
    MyInfo myInfo;
    RaidStrikes bossStrikes{RaidFight::boss};
    std::vector<RankRow> bossDamageRank;
    Amount getPoint = 0;
    bool killBoss = false;
    bool showRank = false;

    // The final ranking of the boss.
    int myDamageRank = 0;
    Amount myDamage = 0;
    std::vector<RankRow> damageRank;
    bool hadCall140202 = false;

    // The score ranking and the kill record.
    int myRank = 0;
    Amount myScore = 0;
    std::vector<RankRow> scoreRank;
    std::vector<RankRow> killRank;

private:
    void mappingEnter(const Json& reply);
    void mappingBoss(const Json& reply);
};

}  // namespace tavorin::raid

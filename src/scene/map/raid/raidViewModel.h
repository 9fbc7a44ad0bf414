#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/battle/strikeSource.h"
#include "gamelib/viewModel.h"
#include "scene/map/raid/raidRecords.h"
#include "scene/map/raid/raidTables.h"

namespace tavorin::raid {

/// A rank award with the raid's own values taken out.
struct RankAwardParts {
    Amount points = 0;
    Amount second = 0;
    Awards rest;
};

RankAwardParts getIntergralNunInReward(const Awards& awards);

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

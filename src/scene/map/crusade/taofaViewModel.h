#pragma once

#include "data/tables/campaignTables.h"
#include "gamelib/ladder/ladderViewModel.h"

namespace tavorin::crusade {

struct Enemy {
    int npcID = 0;
    Amount soldier = 0;
    Awards awardFormat;  ///< What it may drop.
    Amount npcPower = 0;
};

/// One fight, with the player's army as it was before.
struct Fight {
    Enemy enemy;
    int wave = 0;
    Amount mySoldier = 0;
    Amount myPower = 0;
    bool isWon = false;
    /// The soldiers that the winner has left.
    Amount survivors = 0;
};

class TaofaViewModel : public ladder::LadderViewModel {
public:
    struct Gains {
        double exp = 0;
        double score = 0;
    };

    int curWaveNum = 3;
    int maxWaveNum = 200;
    /// The fights ever won, and how many of them open the one-key crusade.
    int hisMaxWaveNum = 0;
    int oneKeyNeedWave = 0;
    /// What a win in the current wave pays.
    Amount score = 0;
    Amount userExp = 0;
    Amount myScore = 0;
    std::vector<Enemy> npcList;
    /// By the last reply.
    Gains awardExpAndScore;

    TaofaViewModel();

    bool getIsOpen() const override;
    int currentStep() const override { return curWaveNum; }
    bool isAllWon() const { return curWaveNum > maxWaveNum; }
    bool isOneKeyUnlocked() const { return oneKeyNeedWave <= hisMaxWaveNum; }
    /// An empty row for an id that the table lacks.
    static MapNpcRow getNpcConfig(int npcID);

    /// Fights the enemy at that position of `npcList`, from 1; or toasts that there are no soldiers.
    void reqFight(int enemyID, Callback<void(const Fight&)> done);

private:
    void readProgress(const Json& reply) override;
};

}  // namespace tavorin::crusade

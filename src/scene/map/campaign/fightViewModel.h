#pragma once

#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "data/tables/campaignTables.h"
#include "gamelib/battle/strikeSource.h"
#include "gamelib/viewModel.h"
#include "model/playerData.h"

namespace tavorin::campaign {

/// What a fight did to the map position.
enum class JumpType { none = 1, nextWave, nextStronghold, nextMap };

struct Opponent {
    int npcID = 0;
    /// Left in the current wave; of a boss, its blood.
    Amount soldiers = 0;
    /// The map and stronghold digits of the passage that was shown last.
    std::string passageMark;
};

struct FightOutcome {
    JumpType jump = JumpType::none;
    Awards awards;
    // Of a strike on the boss.
    Amount bloodLeft = 0;
    Amount damage = 0;

    bool isWin() const { return jump != JumpType::none; }
    bool isAllGo() const { return jump == JumpType::nextMap; }
};

/// One visit to the campaign. The position and the soldiers are the player state's; a row that does not exist is null.
class FightViewModel : public ViewModel, public StrikeSource {
public:
    using OnOutcome = Callback<void(const FightOutcome&)>;

    Opponent npc;
    /// The VIP level from which a fight can be skipped.
    int vipLv = 0;

    /// Sends nothing once all maps are cleared.
    void reqEnter(Action done) override;
    void reqFight(OnOutcome done);
    void reqBoss(int servantID, OnOutcome done);
    /// Has the current stronghold's passage count as shown.
    void reqPassDrama(Action done);

    static const MapPosition& getCurMap();
    static bool isAllCleared();
    static const MapRow* getCurMapConfg();
    static const MapRow* getPreCurMapConfg();
    static const MapStrongholdRow* getCurStrongholdConfig();
    static const MapNpcRow* getNpcConfig(int npcID);

    /// The enemy's full soldiers in the current wave.
    static Amount getCurProgressSoldier();
    static Amount getCurProgressForce();
    /// The boss's full blood.
    static Amount getBossBlood();
    static JumpType getJumType(const MapPosition& next);

    bool isPassageShown() const;
    bool canSkipFights() const;

    static std::vector<std::string> getFightDialogue();
    static std::vector<std::string> getBossChat();
    static std::vector<std::string> getWarmHintText();

    AttackType attackType() const override;
    StrikeOrder upDown() const override;
    void setUpDown(StrikeOrder order) override;

private:
    void mappingEnter(const Json& reply);
};

}  // namespace tavorin::campaign

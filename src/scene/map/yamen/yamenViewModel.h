#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "gamelib/viewModel.h"
#include "model/servantModel.h"
#include "scene/map/yamen/arenaVariant.h"
#include "scene/map/yamen/duelReplay.h"
#include "tools/timelib.h"

namespace tavorin::yamen {

enum class FightType { none = 0, capture = 1, revenge = 2, challenge = 3, extraCase = 4, chase = 5 };

/// What the hall shows: tested in the order of the values' meaning, not of their numbers.
enum class ArenaState { noServant = 0, arrived = 1, fighting = 2, coolingDown = 3, extraCases = 4, dayOver = 5 };

struct BuffOffer {
    int buffType = 0;  ///< 1 attack, 2 skill, 3 HP
    double value = 0;  ///< In per cent.
};

struct BuffPrice {
    int buffType = 0;
    int levelID = 0;
    Amount star = 0;
    Amount gold = 0;
};

struct RivalSlot {
    int servantID = 0;  ///< 0: an empty slot.
    int lv = 0;
    int frameID = 0;
};

struct OwnSide {
    double fightAdd = 0;
    double skillAdd = 0;
    Amount curHP = 0;
    Amount maxHP = 0;
    Amount star = 0;
    int buyLevel = 0;
    std::vector<BuffOffer> buff;
    ServantModel sModel;
};

struct RivalSide {
    std::string name;
    std::vector<RivalSlot> servants;
    int deadServantNum = 0;
    int servantNum = 0;
    Amount yamenIntegral = 0;
    int areaType = 0;
};

struct FightInfo {
    OwnSide myInfo;
    RivalSide enemyInfo;
    struct {
        std::int64_t seed = 0;
        /// Book experience, score change, stars.
        std::vector<Amount> result;
    } fighgEffectInfo;
    int fightEnemyIndex = 0;
    struct {
        Fighter roleOne;
        Fighter roleTwo;
    } fightData;
};

struct OneKeyFightInfo {
    int num = 0;
    Amount bookExp = 0;
    Amount skillExp = 0;
    Amount score = 0;
    Amount waterNum = 0;
    AwardTuple reward;
};

struct YamenData {
    int myServantID = 0;
    int noReadVisitNum = 0;
    int fightTimes = 0;
    GameTime nextFightTime = 0;
    int haveAccept = 0;
    Amount yamenIntegral = 0;
    FightType fightType = FightType::none;
    int haveReceive = 0;
    std::vector<int> hadFightList;
    Json noticeInfo = Json::array();
    int lastCombo = 0;
    int noticeConditions = 0;
    int propTimes = 0;
    int isOpenOnekey = 0;
    std::optional<int> oneKeyNeedVIP;
    int normalTimes = 4;
    Amount enemyUserID = 0;
    std::string enemyName;
    std::optional<Json> isCallData;
    int isCallPreparations = 0;
    bool isYaMenShow = false;
    Json enemyInfo = Json::array();
    Json defendInfo = Json::array();
    Json killInfo = Json::array();
    Json lastChallenge = Json::array();
    Json chaseInfo = Json::array();
    int myRank = 0;
    Amount myScore = 0;
    Json playerRank = Json::array();
    AwardTuple tAward;
    Json sequence;
    FightInfo fightInfo;
    OneKeyFightInfo oneKeyFightInfo;
};

struct ReadyOrder {
    FightType fightType = FightType::capture;
    Amount enemyUserID = 0;
    int servantID = 0;
    /// The notice that a challenge answers, from 1; none when the player has no notice.
    std::optional<int> index;
};

/// The arena's state, its rules and its requests. The server decides every outcome; this keeps a copy.
class YamenViewModel : public ViewModel {
public:
    static constexpr int capturePropID = 0;
    static constexpr int challengeToken = 45;
    static constexpr int extraCaseToken = 46;
    static constexpr int chaseToken = 115;

    explicit YamenViewModel(const ArenaVariant& variant = ownServerArena()) : variant(variant) {}

    const ArenaVariant& variant;
    YamenData data;

    bool getIsOpen() const override;
    void reqEnter(Action done) override;

    // The rules, from the data in hand.
    ArenaState getState() const;
    /// "門客緝捕中"; empty for no type.
    std::string getHaveAccept() const;
    std::set<int> isBattle() const;
    /// Level 60 and above, not in exile: those not yet sent today first, each part by book total.
    std::vector<ServantModel*> getServantOrder() const;
    std::vector<ServantModel*> getServantChase() const { return getServantOrder(); }
    int getCurNeedWinNum(int kills) const;
    bool isShowHint(int kills) const;
    /// The real award first, then five decoys of that combo's prizes.
    Awards getAwardTable(int threshold) const;
    std::vector<BuffPrice> getTempAttribute(int level) const;
    bool buffEnough(int level) const;
    std::string getHurtText();
    static std::string getVisitTime(GameTime time);
    const Json& getEnemyListTimes();
    const Json& getDefendListTimes();
    std::optional<int> getNoticeInfoIndex(Amount userID) const;
    /// The rival of the running fight as the screens name it.
    std::string rivalName() const;
    /// The rival found for a capture, likewise.
    std::string offeredRivalName() const;
    /// Where the rivals come from, for their label; 0 in the own server's arena.
    virtual int rivalArea() const { return data.fightInfo.enemyInfo.areaType; }
    /// Whether cases may still be taken: challenges, revenges and chases are offered only then.
    virtual bool isFightingOpen() const { return true; }
    /// Whether the player of a notice row may be challenged from it.
    virtual bool canChallenge(const Json& notice) const;
    /// Whether an area is the player's own; none in an arena without areas.
    virtual std::optional<bool> isOwnArea(const Json& /*areaType*/) const { return std::nullopt; }
    /// Whether a typed player number may be looked up.
    virtual bool isPlayerNumber(std::string_view text) const;

    // The replies' mappings.
    virtual void mappingEnter(const Json& reply);
    void mappingMyServantModel(const Json& servant);
    void mappingPreFightData(const Json& reply);
    /// Whether the fight is over.
    bool mappingFightData(const Json& reply);
    /// Credits the awards of a one-key capture to the servant that fought.
    void mappingOneKeyFight(const Json& reply, int servantID);
    /// The duel that the last fight reply describes.
    DuelScript replayLastDuel() const;

    // Requests. A refused one changes nothing and runs no callback.
    void reqRival(Callback<void(const Json&)> done);
    void reqEnterPreFight(Action done);
    void reqReady(const ReadyOrder& order, Action done);
    void reqFight(int index, Callback<void(bool isOver)> done);
    void reqBuff(int level, Action done);
    /// `onFailure` runs when it ends without a reply.
    void reqAward(Action done, Action onFailure = {});
    void reqVisit(Action done);
    void reqNotice(Action done, Action onEnd);
    void reqRank(Action done);
    void reqEnemy(Amount goalUserID, Action done);
    void reqOneKeyFight(int servantID, Action done);

protected:
    /// A request's own fields beyond those that the yamen of the own server sends.
    virtual void extendRequest(int /*number*/, Json::Members& /*fields*/) const {}
    /// Every reply just received, before its acknowledgement; a reply held from before never comes here.
    virtual void onReply(int /*number*/, const Json& /*reply*/) {}
    /// The rival of a rival reply, named or not.
    virtual void onRival(const Json& /*enemy*/) {}

private:
    /// Sends the variant's request of that number; its completion reads the reply.
    void send(int number, Json::Members fields, Callback<void(const Json&)> ack, Action onFailure = {});
    /// The same, applying the reply before the completion.
    void send(int number, Json::Members fields, Apply apply, Action done, Action onFailure = {});
    void acceptRival(const Json& reply);
    void sendReady(const ReadyOrder& order, Action done);

    int lastHurtIndex_ = -1;
};

}  // namespace tavorin::yamen

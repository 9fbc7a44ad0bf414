#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/awardTuple.h"
#include "engine/core/ref.h"
#include "gamelib/viewModel.h"
#include "model/propModel.h"
#include "scene/map/alliance/allianceParams.h"
#include "scene/map/allianceFight/fightSimulation.h"
#include "ui/module/multiText.h"

namespace tavorin::allianceFight {

/// The award state of the fight cycle.
struct AwardStatus {
    GameTime awardTime = 0;        ///< When the awards may first be claimed.
    std::string allianceReceiver;  ///< Who took the alliance award; "" for nobody yet.
    /// 1 claimed, -1 not entitled, 0 claimable.
    int personReceived = 0;
    std::vector<int> pending;  ///< Empty when there is nothing to claim this cycle.
    int flag = 0;

    static AwardStatus parse(const Json& status);
};

/// A line of the notice board: a past fight.
struct NoticeRow {
    Json row;  ///< As the server sent it; its fields are read by the notice strip.
    int winAllianceID = 0;
    int winAreaType = 0;
    int failAllianceID = 0;
    int failAreaType = 0;
};

/// The alliance fight: the cycle as the server last described it, the phases by the game clock, and its requests.
class AllianceFightViewModel final : public ViewModel {
public:
    void reqEnter(Action done) override;
    bool isPop() const override { return true; }

    // --- handed over by the hall ---
    Ref<alliance::AllianceViewModel> allianceModel;
    Callback<void(int rankType)> allianceRank;
    Action refreshExp;
    /// The reply of the entry, until the view maps it.
    Json enterData;
    /// Takes the hall's view-model and maps the entry's reply.
    void create(const alliance::AllianceFightParams& params);

    // --- state ---
    int upDown = 0;  ///< Picker order: 0 strongest first, 1 weakest first.
    Amount totalFightValue = 0;
    int enemyDistrict = 0;
    int enemyAllicaneID = 0;
    std::string enemyAllicaneName;
    int enemyAllicaneLv = 0;
    std::string enemyAllianceName;
    int enemyAllianceLV = 0;
    Json enemyAllicaneFightRank = 0;
    int enemyAllicaneState = 0;
    int enemyAllicaneSendNum = 0;
    GameTime openFightTime = 0;
    GameTime calcResultTime = 0;
    std::vector<int> openFightWeekNum;
    Json myAllianceFightRank = 0;
    int myAllianceJoinNum = 0;
    Amount myAllianceTotalFightValue = 0;
    int myJoinServantID = 0;
    Amount myJoinServantFightValue = 0;
    int minJoinPerNum = 0;
    int myAllianceLV = 0;
    int myJoinIndex = 0;
    AwardStatus awardGetInfo;
    std::array<Awards, 2> aAwardList;  ///< The alliance award, the personal award.
    std::vector<int> servantList;
    std::map<int, int> servantDic;
    std::vector<NoticeRow> tNotice;
    Teams tFightList;
    Json tFightInfo = Json::array();
    std::vector<Duel> tFightStream;
    std::array<std::vector<HurtEntry>, 2> tHurtRank;
    bool isLeftWin = false;
    std::vector<JoinRow> joinList;

    /// Built from the plan table as it stands.
    static PlanConfig planConfig();
    static FightRules fightRules();

    // --- phases and texts ---
    GameTime getPreOverTime() const { return openFightTime - 43200 - calcResultTime; }
    bool isPreparing() const;
    std::vector<ui::TextPiece> getPrepareText() const;
    std::vector<ui::TextPiece> getOpenFightText() const;
    int isShowAward() const;
    bool bothIsNormalFight() const;
    int myIsWin() const;
    std::array<Amount, 2> getVsAllianceFightValue() const;
    static double getAllianceAdd(int allianceLV, int position);
    /// The join list by position 1 to 4, the player's own row first in its group.
    std::array<std::vector<JoinRow>, 4> groupedJoinList() const;
    const std::map<int, int>& getHadFightServantDic();
    int getCheckType(int servantID) const;
    std::vector<int> getServantOrder(int order);
    static std::string getPlanChat(int planID);
    /// A day of the week as the screens write it.
    static std::string dayName(int day);
    void mappingEnter(const Json& reply);

    // --- requests ---
    void reqPersonAward(Action done);
    void reqGetAward(int receiveType, Callback<void(const Awards&)> done);
    void reqCheckJoin(Action done);
    void reqCheckServant(int servantID, Action done);
    void reqUsePlan(int planID, int servantID, PropModel* pModel, Action done);
    void reqEnterFight(Action done);
    void reqGetNotice(Action done);
    void reqFightPlayback(const NoticeRow& notice, Action done);

private:
    void baseCall(NetCall request);
    void sendRequest(NetCall sent) override { baseCall(std::move(sent)); }
    void readJoinList(const Json& send);
    void mapNotices(const Json& notice);
    /// What both replies that describe the opponent say alike; its name and level go to fields of their own.
    void mapEnemy(const Json& enemy);
    int rankNumber() const;
    void simulate();
    std::string enemyLabel() const;
};

}  // namespace tavorin::allianceFight

/*
 * Turns the server's replies about an alliance fight cycle into fields and answers the screens'
 * questions from them. reqEnter stores the entry's reply, and create maps it later, once the
 * hall's view-model has been taken over. The phase and text methods compare those fields with the
 * game clock at each call, so an answer can change while no field does. Requests leave through
 * baseCall, which needs allianceModel to be set.
 */
#include "scene/map/allianceFight/allianceFightViewModel.h"

#include <fmt/format.h>
#include <algorithm>

#include "data/serverData.h"
#include "gamelib/gColor.h"
#include "gamelib/gFunc/formats.h"
#include "model/userModel.h"
#include "tools/timelib.h"
#include "util/common.h"
#include "util/numlib.h"

namespace tavorin::allianceFight {
namespace {

// Stands in for a missing rank. It must stay above topRanks, or an unranked alliance would be
// treated as one of the leaders.
constexpr int unranked = 10000;
constexpr int topRanks = 100;
constexpr GameTime halfDay = 43200;
// 36 hours in seconds, counted from awardTime and shortened by calcResultTime in isShowAward.
constexpr GameTime awardWindow = 129600;

/// The battle cries, by plan.
const std::map<int, std::vector<std::string>>& battleCries() {
    // Built at the first call and kept, so the reference handed out stays valid.
    static const std::map<int, std::vector<std::string>> cries = {
        {1, {"伏兵何在？隨我殺出！", "中計了吧，後面還有人！"}},
        {2, {"百戰不殆，誰敢一戰？", "來者何人，報上名來！"}},
        {3, {"一夫當關，萬夫莫開！", "今日定要連斬數將！"}},
        {4, {"兵不厭詐，看你還站得穩？", "此計一出，爾等必亂！"}},
        {7, {"背水一戰，有進無退！", "拼此一身，換你一敗！"}},
        {8, {"殺！一個不留！", "來多少，斬多少！", "今日血染沙場！"}},
    };
    return cries;
}

}  // namespace

AwardStatus AwardStatus::parse(const Json& status) {
    // The reply is read by position, 1 to 5, so the order of its fields is part of the protocol.
    return {.awardTime = static_cast<GameTime>(status[1].asNumber()),
            .allianceReceiver = status.text(2),
            .personReceived = status.integer(3),
            .pending = status.integers(4),
            .flag = status.integer(5)};
}

// The caller's ackFunc moves into the new closure before the assignment replaces it, so it still
// runs and gets the same reply.
void AllianceFightViewModel::baseCall(NetCall request) {
    // Through the hall's own view-model, so that its record sees what the fight changes. That one keeps itself alive
    // for the request, and the acknowledgement keeps this one, which nothing else may hold while the entry is sent.
    request.ackFunc = {*this, [self = Ref<AllianceFightViewModel>(this),
                               ack = std::move(request.ackFunc)](const Json& reply) { ack(reply); }};
    allianceModel->baseCall(std::move(request));
}

void AllianceFightViewModel::reqEnter(Action done) {
    // The hall's instance is not handed over yet: a fresh one carries the entry.
    if (!allianceModel) allianceModel = make<alliance::AllianceViewModel>();
    // Only stores the reply: mapping it may need the hall's alliance level, which create brings
    // in.
    request(
        {.cmd = "180900"}, [this](const Json& reply) { enterData = reply; }, done);
}

void AllianceFightViewModel::create(const alliance::AllianceFightParams& params) {
    // Has to come before mappingEnter, which may fall back on this model's level. A null parameter
    // leaves the instance from reqEnter in place.
    if (params.allianceModel) allianceModel = params.allianceModel;
    allianceRank = params.allianceRank;
    refreshExp = params.refreshExp;
    mappingEnter(enterData);
}

PlanConfig AllianceFightViewModel::planConfig() {
    const auto& table = serverData().table<PlanRow>();
    return buildPlanConfig({table.begin(), table.end()});
}

// The table is keyed by alliance level; positions 1 to 4 map to bonus[0] to bonus[3]. An unknown
// level or position gives 0, so a simulation simply adds nothing.
double AllianceFightViewModel::getAllianceAdd(int allianceLV, int position) {
    const PositionAdditionRow* row = serverData().table<PositionAdditionRow>().find(allianceLV);
    if (!row || position < 1 || position > 4) return 0;
    return row->bonus[position - 1];
}

FightRules AllianceFightViewModel::fightRules() {
    return {.planConfig = planConfig(), .bonus = &getAllianceAdd};
}

void AllianceFightViewModel::mappingEnter(const Json& reply) {
    const Json& info = reply["info"];
    calcResultTime = info[1].amount(2);
    // Needs calcResultTime from the line before. With a server time of 100000 and 600 in field 2,
    // the fight opens at 100600.
    openFightTime = info[1].amount(1) + calcResultTime;
    openFightWeekNum = info.integers(2);
    myAllianceJoinNum = info.integer(3);
    myAllianceTotalFightValue = info.amount(4);
    myJoinServantID = info.integer(5);
    myJoinServantFightValue = info.amount(6);
    myAllianceFightRank = info[7];
    minJoinPerNum = info.integer(8);
    // Field 9 is optional. Without it the level comes from the hall's model, or is 0 when there is
    // none.
    myAllianceLV = info.has(9) ? info.integer(9) : allianceModel ? allianceModel->allianceInfo.lv : 0;
    const Json& enemy = reply["enemy"];
    mapEnemy(enemy);
    enemyAllicaneName = enemy.text(3);
    enemyAllicaneLv = enemy.integer(4);
    awardGetInfo = AwardStatus::parse(reply["status"]);
    mapNotices(reply["notice"]);
}

void AllianceFightViewModel::mapEnemy(const Json& enemy) {
    enemyDistrict = enemy.integer(1);
    enemyAllicaneID = enemy.integer(2);
    enemyAllicaneFightRank = enemy[5];
    enemyAllicaneState = enemy.integer(6);
    enemyAllicaneSendNum = enemy.integer(7);
}

void AllianceFightViewModel::mapNotices(const Json& notice) {
    // A new reply replaces the board instead of adding to it.
    tNotice.clear();
    for (const Json& row : notice.elements()) {
        tNotice.push_back({.row = row,
                           .winAllianceID = row[1].integer(2),
                           .winAreaType = row[1].integer(1),
                           .failAllianceID = row[2].integer(2),
                           .failAreaType = row[2].integer(1)});
    }
}

// The last second still counts as preparation. calcResultTime cancels out: it was added to
// openFightTime and getPreOverTime subtracts it, so for a server time of 100000 preparation ends
// at 56800 whatever its value.
bool AllianceFightViewModel::isPreparing() const {
    return timelib::getCurTime() <= getPreOverTime();
}

int AllianceFightViewModel::rankNumber() const {
    return myAllianceFightRank.toNumber() ? myAllianceFightRank.asInteger() : unranked;
}

std::string AllianceFightViewModel::enemyLabel() const {
    return fmt::format("【{}區】{}", gFunc::getPlat(enemyDistrict), enemyAllicaneName);
}

std::vector<ui::TextPiece> AllianceFightViewModel::getPrepareText() const {
    const bool enough = myAllianceJoinNum >= minJoinPerNum;
    // This is the required minimum, not the number still missing: with 3 sent out of 5 the text
    // says fewer than 5.
    const ui::TextPiece shortBy(std::to_string(minJoinPerNum), gColor::red);
    // Past rank 100, which includes unranked alliances, the texts leave the opponent out.
    if (rankNumber() > topRanks) {
        if (enough) return {"我方已成功參戰，請等待本輪盟戰開戰。"};
        return {"我方當前派遣人數不足", shortBy, "人，請盡快邀請各位大人派遣門客。"};
    }
    const ui::TextPiece opponent(enemyLabel(), gColor::red);
    if (!enough) return {" 本輪對手", opponent, "，我方當前派遣人數不足", shortBy, "人，請盡快邀請各位大人派遣門客。"};
    if (enemyAllicaneID == noOpponent) return {"我方已成功參戰，請等待本輪盟戰開戰。"};
    return {" 本輪對手", opponent, "，我方已成功參戰，請等待本輪盟戰開戰。"};
}

std::vector<ui::TextPiece> AllianceFightViewModel::getOpenFightText() const {
    const int n = minJoinPerNum;
    const bool before = openFightTime >= timelib::getCurTime();
    if (before && enemyAllicaneID == noOpponent) return {"無聯盟敢來迎戰，本輪盟戰不戰而勝！"};
    if (myAllianceJoinNum >= n) {
        if (!before) return {" 點擊查看盟戰結果....."};
        return {" 本輪對手", {enemyLabel(), gColor::red}, "，我方已成功參戰，請等待本輪盟戰開戰"};
    }
    // Our side is short here, so the enemy's count decides. With a minimum of 5, an enemy count of
    // 5 makes it our defeat, while 4 means neither side could take part.
    if (enemyAllicaneSendNum >= n) return {fmt::format("我方當前派遣人數不足{}人，盟戰失敗", n)};
    return {fmt::format("雙方當前派遣人數不足{}人，無法參與盟戰", n)};
}

// Returns 1 to offer the awards, 0 to hide them. Nothing pending hides them at once; otherwise the
// tests run in order and the first that fits wins.
int AllianceFightViewModel::isShowAward() const {
    const GameTime now = timelib::getCurTime();
    const GameTime t = awardGetInfo.awardTime;
    if (awardGetInfo.pending.empty()) return 0;
    // Both awards are settled and the half day is over. A personal state of -1 counts as settled
    // too. With calcResultTime 600 this holds from awardTime + 42600 on.
    if (now >= t + halfDay - calcResultTime && !awardGetInfo.allianceReceiver.empty() &&
        awardGetInfo.personReceived != 0) {
        return 0;
    }
    if (t <= now && now <= t + awardWindow - calcResultTime) return 1;
    // Outside the window, a rank within 100 or a sufficient head count still shows the awards.
    if (rankNumber() <= topRanks) return 1;
    return myAllianceJoinNum >= minJoinPerNum ? 1 : 0;
}

bool AllianceFightViewModel::bothIsNormalFight() const {
    return tFightList[1].allianceID != noOpponent && !tFightList[0].fighters.empty() && !tFightList[1].fighters.empty();
}

// Goes by head count alone and looks at no duel: with a minimum of 5, four fighters give 0 and
// five give 1.
int AllianceFightViewModel::myIsWin() const {
    return static_cast<int>(tFightList[0].fighters.size()) < minJoinPerNum ? 0 : 1;
}

std::array<Amount, 2> AllianceFightViewModel::getVsAllianceFightValue() const {
    return {tFightList[0].totalFightValue(), tFightList[1].totalFightValue()};
}

std::array<std::vector<JoinRow>, 4> AllianceFightViewModel::groupedJoinList() const {
    std::array<std::vector<JoinRow>, 4> groups;
    const Amount me = userModel().data.userID;
    for (const JoinRow& row : joinList) {
        // Guards the index below; rows without a valid position are left out of the groups.
        if (row.position < 1 || row.position > 4) continue;
        auto& group = groups[row.position - 1];
        if (row.userID == me) {
            group.insert(group.begin(), row);
        } else {
            group.push_back(row);
        }
    }
    return groups;
}

const std::map<int, int>& AllianceFightViewModel::getHadFightServantDic() {
    servantDic.clear();
    for (const int id : servantList) servantDic[id] = id;
    return servantDic;
}

int AllianceFightViewModel::getCheckType(int servantID) const {
    // myJoinIndex counts from 1, and 0 or an index past the list means there is no own row to
    // compare with.
    if (myJoinIndex < 1 || myJoinIndex > static_cast<int>(joinList.size())) return 0;
    const JoinRow& own = joinList[myJoinIndex - 1];
    // The servant in the fight is tested before the ambusher: 4 with a plan set, 2 without one, 1
    // for the ambusher, 3 for any other.
    if (own.servantID == servantID) return own.plan.planID > 0 ? 4 : 2;
    if (own.plan.ambushServantID == servantID) return 1;
    return 3;
}

std::vector<int> AllianceFightViewModel::getServantOrder(int order) {
    // Brings servantDic up to date with servantList; the filter below relies on it.
    getHadFightServantDic();
    const auto byValue = [order](std::vector<ServantModel*>& group) {
        std::ranges::sort(group, [order](const ServantModel* a, const ServantModel* b) {
            return order == 1 ? a->getFightValue() < b->getFightValue() : a->getFightValue() > b->getFightValue();
        });
    };
    std::vector<ServantModel*> free;
    for (ServantModel* servant : userModel().getNotExileServants()) {
        if (!servantDic.contains(servant->servantID)) free.push_back(servant);
    }
    std::vector<ServantModel*> sent;
    for (const int id : servantList) {
        ServantModel* servant = userModel().servant(id);
        if (servant && !userModel().data.exileServants.contains(id)) sent.push_back(servant);
    }
    // The groups are sorted apart so that servants already sent stay behind the free ones. Free
    // values 30 and 50 with a sent 90 come out as 50, 30, 90 for order 0, and as 30, 50, 90 for
    // order 1.
    byValue(free);
    byValue(sent);
    std::vector<int> ids;
    for (const auto* group : {&free, &sent}) {
        for (const ServantModel* servant : *group) ids.push_back(servant->servantID);
    }
    return ids;
}

std::string AllianceFightViewModel::getPlanChat(int planID) {
    const auto found = battleCries().find(planID);
    if (found == battleCries().end()) return "";
    const auto& lines = found->second;
    // The draw is taken as counting from 1, so with three lines a 3 picks index 2.
    return lines[rng().upTo(std::ssize(lines)) - 1];
}

std::string AllianceFightViewModel::dayName(int day) {
    return day >= 1 && day <= 10 ? numlib::numToCh(day) : std::to_string(day);
}

}  // namespace tavorin::allianceFight

/*
 * Server requests of the alliance fight and the code that turns their replies into model state.
 * Each request method passes a command, a reader for the reply and the caller's callback to
 * request(). Join replies go through readJoinList(), which rebuilds the list, its total and the
 * player's own position; fight replies fill tFightList, from which simulate() computes the battle
 * locally.
 */
#include <algorithm>

#include "gamelib/gUI/toast.h"
#include "model/userModel.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "tools/timelib.h"

namespace tavorin::allianceFight {
namespace {

/// Alliance experience and wealth, which belong to the alliance and not to the player.
bool isAllianceOnly(const AwardTuple& tuple) {
    constexpr int allianceExp = 13;
    constexpr int allianceWealth = 14;
    // The ID counts only together with the player kind: 13 under another kind is not filtered out.
    return tuple.kind == AwardKind::player && (tuple.id == allianceExp || tuple.id == allianceWealth);
}

}  // namespace

void AllianceFightViewModel::reqPersonAward(Action done) {
    request(
        {.cmd = "180901"},
        [this](const Json& reply) {
            awardGetInfo = AwardStatus::parse(reply["status"]);
            const Json& reward = reply["reward"];
            // Reward lists 1 and 2 of the reply end up at indexes 0 and 1 of aAwardList.
            aAwardList = {parseAwards(reward.list(1)), parseAwards(reward.list(2))};
            const Json& enemy = reply["enemy"];
            mapEnemy(enemy);
            enemyAllianceName = enemy.text(3);
            enemyAllianceLV = enemy.integer(4);
        },
        done);
}

void AllianceFightViewModel::reqGetAward(int receiveType, Callback<void(const Awards&)> done) {
    // Compares with the award time from the last status read, so awardGetInfo has to be loaded
    // beforehand. A time equal to awardTime still counts as too early, and on this path done is
    // not called.
    if (timelib::getCurTime() <= awardGetInfo.awardTime) return void(gUI::toast("盟戰尚未開始！"));
    const auto receive = [this](const Json& reply) {
        awardGetInfo = AwardStatus::parse(reply["status"]);
        const Awards reward = parseAwards(reply.list("reward"));
        Awards kept;
        std::ranges::copy_if(reward, std::back_inserter(kept),
                             [](const AwardTuple& tuple) { return !isAllianceOnly(tuple); });
        // Only the filtered awards are credited to the player, while the full list is returned for
        // the caller. With one alliance wealth entry and one item, the player receives the item
        // and the result holds both.
        userModel().award(kept);
        return reward;
    };
    request({.cmd = "180902", .data = {{"receiveType", receiveType}}}, receive, done);
}

// Rebuilds joinList from scratch. myJoinIndex counts from 1 and 0 means the player is not in the
// list: a player in the third row gets 3. Should the ID occur twice, the first row wins.
// totalFightValue sums all rows.
void AllianceFightViewModel::readJoinList(const Json& send) {
    joinList.clear();
    for (const Json& row : send.elements()) joinList.push_back(JoinRow::parse(row));
    totalFightValue = 0;
    myJoinIndex = 0;
    const Amount me = userModel().data.userID;
    for (std::size_t k = 0; k < joinList.size(); ++k) {
        totalFightValue += joinList[k].fightValue;
        if (joinList[k].userID == me && myJoinIndex == 0) myJoinIndex = static_cast<int>(k) + 1;
    }
}

void AllianceFightViewModel::reqCheckJoin(Action done) {
    request(
        {.cmd = "180903"},
        [this](const Json& reply) {
            readJoinList(reply["send"]);
            servantList = reply.integers("servant");
        },
        done);
}

// A servantID of 0 or less withdraws the player: the servant, its fight value, the join index and
// the hint flag are all reset. A positive ID that the user model does not know is kept, with a
// fight value of 0.
void AllianceFightViewModel::reqCheckServant(int servantID, Action done) {
    request(
        {.cmd = "180904", .data = {{"servantID", servantID}}},
        [this, servantID](const Json& reply) {
            readJoinList(reply["send"]);
            const bool dispatched = servantID > 0;
            const ServantModel* servant = userModel().servant(servantID);
            myJoinServantID = dispatched ? servantID : 0;
            myJoinServantFightValue = dispatched && servant ? servant->getFightValue() : 0;
            // Must follow readJoinList(), which sets the index from the returned rows and would
            // undo this reset.
            if (!dispatched) myJoinIndex = 0;
            allianceModel->allianceInfo.isHintAllianceFight = dispatched;
            myAllianceJoinNum = static_cast<int>(joinList.size());
            myAllianceTotalFightValue = totalFightValue;
        },
        done);
}

void AllianceFightViewModel::reqUsePlan(int planID, int servantID, PropModel* pModel, Action done) {
    request(
        {.cmd = "180905", .data = {{"planID", planID}, {"servantID", servantID}}},
        [this, pModel](const Json& reply) {
            // myJoinIndex counts from 1, so 0 (not joined) and positions past the end skip the
            // plan update. The prop count below is reduced regardless.
            if (myJoinIndex >= 1 && myJoinIndex <= static_cast<int>(joinList.size())) {
                joinList[myJoinIndex - 1].plan = PlanSlot::parse(reply["plan"]);
            }
            // Reduced in the reply reader, not when sending. The pointer may be null, but a
            // non-null one has to stay valid until the reply comes in.
            if (pModel) pModel->number -= 1;
        },
        done);
}

// Needs tFightList parsed first, with fighters on both sides; both callers check that. It replaces
// the stream, the hurt ranking and the winner together, so the three belong to the same battle.
void AllianceFightViewModel::simulate() {
    const FightOutcome outcome = calculateFightStream(tFightList, fightRules());
    tFightStream = outcome.tFightStream;
    tHurtRank = outcome.tHurtRank;
    isLeftWin = outcome.isLeftWin;
}

void AllianceFightViewModel::reqEnterFight(Action done) {
    request(
        {.cmd = "180906"},
        [this](const Json& reply) {
            tFightInfo = reply["info"];
            tFightList = parseTeams(reply["team"]);
            if (tFightList[0].fighters.empty() || tFightList[1].fighters.empty()) {
                // With a side empty there is no battle to compute: the left side wins if it
                // fielded at least minJoinPerNum fighters. tFightStream and tHurtRank are left as
                // they were.
                isLeftWin = static_cast<int>(tFightList[0].fighters.size()) >= minJoinPerNum;
            } else {
                simulate();
            }
        },
        done);
}

void AllianceFightViewModel::reqGetNotice(Action done) {
    request(
        {.cmd = "180907"}, [this](const Json& reply) { mapNotices(reply["notice"]); }, done);
}

void AllianceFightViewModel::reqFightPlayback(const NoticeRow& notice, Action done) {
    request(
        {.cmd = "180908",
         .data = {{"winAllianceID", notice.winAllianceID},
                  {"winAreaType", notice.winAreaType},
                  {"failAllianceID", notice.failAllianceID},
                  {"failAreaType", notice.failAreaType}}},
        [this](const Json& reply) {
            tFightList = parseTeams(reply["send"]);
            // Unlike reqEnterFight(), a replay with an empty side sets no winner: isLeftWin, the
            // stream and the ranking keep their earlier values.
            if (!tFightList[0].fighters.empty() && !tFightList[1].fighters.empty()) simulate();
        },
        done);
}

}  // namespace tavorin::allianceFight

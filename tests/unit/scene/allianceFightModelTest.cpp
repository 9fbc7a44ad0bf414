/*
 * Drives AllianceFightViewModel with entry data and canned server replies, then checks the state
 * each one leaves behind. The tests that send a request first store its reply in the wire's
 * patches under the request number, give the model an allianceModel, send the request and wait.
 * The state may only be read after that wait, because the reply is handled later than the call.
 * joinRow and reply build the nested arrays in the layout the model reads, with stat 1 added to
 * each reply.
 */
#include "model/userModel.h"
#include "scene/map/allianceFight/allianceFightViewModel.h"
#include "support/clientTest.h"
#include "tools/timelib.h"

namespace tavorin::allianceFight {
namespace {

using AllianceFightModel = ClientTest;

Json joinRow(Amount userID, int position, int servantID = 1, Amount value = 100) {
    return Json::array({userID, position, "p" + std::to_string(userID), servantID, value, Json::array({0, 0, 0, 0})});
}

Json reply(std::initializer_list<Json::Members::value_type> fields) {
    Json json = Json::object(fields);
    json.set("stat", 1);
    return json;
}

TEST_F(AllianceFightModel, TheEntryGivesThePhasesAndShortRepliesKeepTheDefaults) {
    const auto model = make<AllianceFightViewModel>();
    model->mappingEnter(Json::parse(R"({"info": [[1000000, 3600], [1, 3, 12], 2, 500, 0, 0, "", 3]})").value());
    // The opening is the sum of the first pair, 1000000 + 3600. The preparation ends 46800
    // earlier, which is the same 3600 plus 43200, so 1003600 becomes 956800.
    EXPECT_EQ(model->openFightTime, 1003600);
    EXPECT_EQ(model->getPreOverTime(), 956800);
    EXPECT_EQ(AllianceFightViewModel::dayName(3), "三");
    EXPECT_EQ(AllianceFightViewModel::dayName(12), "12");
    // An empty rank is unranked: too few dispatched, without the opponent's name.
    const auto pieces = model->getPrepareText();
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(pieces[0].text, "我方當前派遣人數不足");
    EXPECT_EQ(pieces[1].text, "3");

    model->mappingEnter(Json::object());
    // The same model takes an entry without any fields after a full one, and must answer with
    // zeros instead of failing on what is absent.
    EXPECT_EQ(model->isShowAward(), 0);
    EXPECT_EQ(model->minJoinPerNum, 0);
    EXPECT_EQ(model->getCheckType(1), 0);
    EXPECT_EQ(AllianceFightViewModel::getPlanChat(5), "");
    EXPECT_EQ(AllianceFightViewModel::getPlanChat(6), "");
    EXPECT_NE(AllianceFightViewModel::getPlanChat(8), "");
}

TEST_F(AllianceFightModel, TheJoinListGroupsByPositionWithTheOwnRowFirst) {
    const auto model = make<AllianceFightViewModel>();
    const Amount me = userModel().data.userID;
    // The own row stands behind user 12, who shares its position 3, so only a real regrouping can
    // put it first. Four rows of 100 give the total of 400.
    client.wire().patches.emplace(
        "180903", reply({{"send", Json::array({joinRow(11, 4), joinRow(12, 3), joinRow(me, 3, 7), joinRow(14, 1)})},
                         {"servant", Json::array({7})}}));
    model->allianceModel = make<alliance::AllianceViewModel>();
    model->reqCheckJoin({});
    wait(500ms);
    EXPECT_EQ(model->myJoinIndex, 3);
    EXPECT_EQ(model->totalFightValue, 400);
    const auto groups = model->groupedJoinList();
    const auto ids = [](const std::vector<JoinRow>& rows) {
        std::vector<Amount> list;
        list.reserve(rows.size());
        for (const JoinRow& row : rows) list.push_back(row.userID);
        return list;
    };
    // Groups are indexed by position less one: position 1 is groups[0], and nobody joined at
    // position 2.
    EXPECT_EQ(ids(groups[0]), std::vector<Amount>{14});
    EXPECT_TRUE(groups[1].empty());
    EXPECT_EQ(ids(groups[2]), (std::vector<Amount>{me, 12}));
    EXPECT_EQ(ids(groups[3]), std::vector<Amount>{11});
    EXPECT_EQ(model->getCheckType(7), 2);
    EXPECT_EQ(model->getCheckType(8), 3);
    const std::vector<int> order = model->getServantOrder(0);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), 7);  // the dispatched servant comes last

    // A withdrawal leaves no own row, whatever the list still holds.
    client.wire().patches.emplace("180904", reply({{"send", Json::array({joinRow(me, 3, 7)})}}));
    model->reqCheckServant(0, {});
    wait(500ms);
    // The reply still lists the own row at position 3 with servant 7, so these zeros have to come
    // from the servant 0 that was asked for.
    EXPECT_EQ(model->myJoinIndex, 0);
    EXPECT_EQ(model->myJoinServantID, 0);
    EXPECT_FALSE(model->allianceModel->allianceInfo.isHintAllianceFight);
}

TEST_F(AllianceFightModel, AnAwardKeepsTheAllianceValuesOutOfThePlayersState) {
    const auto model = make<AllianceFightViewModel>();
    model->allianceModel = make<alliance::AllianceViewModel>();
    // Read before the request, since the third reward row adds one of prop 45 to the player's
    // state.
    const Amount props = userModel().getPropNumber(45);
    client.wire().patches.emplace(
        "180902", reply({{"status", Json::array({0, "某人", 1, Json::array({1}), 1})},
                         {"reward", Json::parse("[[1, 13, 0, 500], [1, 14, 0, 300], [2, 45, 0, 1]]").value()}}));
    Awards shown;
    model->reqGetAward(1, {*this, [&](const Awards& reward) { shown = reward; }});
    wait(500ms);
    EXPECT_EQ(shown.size(), 3U);
    EXPECT_EQ(userModel().getPropNumber(45), props + 1);
    EXPECT_EQ(model->awardGetInfo.allianceReceiver, "某人");

    // Not before the award time.
    model->awardGetInfo.awardTime = timelib::getCurTime() + 100;
    // The refusal has to come as a hint on screen; the callback must not run, so reaching it is
    // itself the failure.
    model->reqGetAward(2, {*this, [&](const Awards&) { ADD_FAILURE(); }});
    wait(500ms);
    EXPECT_TRUE(sees("盟戰尚未開始！"));
}

TEST_F(AllianceFightModel, AFightWithoutAnOpponentIsDecidedByTheOwnCount) {
    const auto model = make<AllianceFightViewModel>();
    model->allianceModel = make<alliance::AllianceViewModel>();
    // No entry is taken here, so the minimum is set by hand. One joined fighter meets it, which
    // decides the fight for the left without any duel.
    model->minJoinPerNum = 1;
    client.wire().patches.emplace(
        "180906",
        reply({{"info", Json::array({0, 1, 0})},
               {"team", Json::array({Json::array({1, 5, "甲", 1, Json::array({joinRow(1, 1)})}), Json::array()})}}));
    model->reqEnterFight({});
    wait(500ms);
    EXPECT_TRUE(model->isLeftWin);
    EXPECT_TRUE(model->tFightStream.empty());
    EXPECT_FALSE(model->bothIsNormalFight());
    // The empty array in the reply's team list becomes a side marked with noOpponent, so the list
    // can still be indexed on both sides.
    EXPECT_EQ(model->tFightList[1].allianceID, noOpponent);
}

}  // namespace
}  // namespace tavorin::allianceFight
